// Filled by hub/ at registration: the replay driver (battle/) reads the main screen's bottom tab bar above battle/.
#pragma once

#include "core/Hook.h"

// What a replay reads of the screens above the battle layer while it plays. Empty reads as 0.
struct BattleReplayHooks {
    // The main screen's open bottom tab (2 the campaign), 0 when there is no main screen.
    Hook<int()> mainDownPage;

    static BattleReplayHooks hooks;
};
