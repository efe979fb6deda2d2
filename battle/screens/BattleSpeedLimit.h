#pragma once

// The highest battle speed a player may choose now, shared by the full-screen battle panel and the
// speed button: by the rebirth row's speed after a rebirth, otherwise by the idle level.
struct BattleSpeedLimit {
    struct Limit {
        int maxSpeed = 1;
        bool shown = false; // whether the speed button shows
    };
    static Limit Get();
    // The next speed of a click: one up below the maximum, else back to 1.
    static int Next(int now, int maxSpeed);
    // Makes `speed` the battle speed: the shared setting, the replay factor (speed + 1) and the
    // role's stored preference.
    static void Apply(int speed);
};
