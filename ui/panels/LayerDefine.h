#pragma once

// Scene-object layer numbers the UI uses.
struct LayerDefine {
    static constexpr int HERO_DISPLAY = 8;
    static constexpr int UI = 20;
    static constexpr int UI1 = 21;
    static constexpr int UI2 = 22;
};
