#pragma once

// Kinds of level by opponent.
struct LevelTypeDefine {
    static constexpr int PVP = 1;
    static constexpr int PVE = 2;
    static constexpr int YAOQING = 3;
};
