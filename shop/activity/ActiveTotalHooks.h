// Filled by social/, pvp/ and minigame/ at registration: the activity hub (shop/) reads the quiz, the camp war, the battlefield, the simulated battle and the mini-game, all above shop/; an empty slot reads as closed.
#pragma once

#include "core/Hook.h"
#include <cstdint>
#include <functional>

// What the activity hub reads of the activities it cannot include.
struct ActiveTotalHooks {
    struct Window {
        int64_t start = 0, end = 0;
    };
    Hook<Window()> daTiWindow;             // the quiz
    Hook<Window()> zhenYingWindow;         // the camp war's start and end
    Hook<int()> moNiZhanWeek;              // the simulated battle's week
    Hook<Window()> kuangYeZhanChangWindow; // the battlefield
    // Enters the mini-game; the entry itself refuses it during a battle.
    Hook<bool()> openFeiJi;

    static ActiveTotalHooks hooks;
};
