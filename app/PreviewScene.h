#pragma once

namespace plat {
class Runtime;
}

// The developers' start scene: nothing of the game's own flow, only what its preview panels and
// components stand on. The root object "GameMain" brings the event bus, the timer list and the
// per-frame lists (it never connects by itself: only a login asks it to), and "UIRoot" holds
// an empty panel manager that opens panels by id under "UIRoot/Center".
class PreviewScene {
public:
    static constexpr const char* kSceneName = "PreviewScene";

    static void Build(plat::Runtime& rt);
};
