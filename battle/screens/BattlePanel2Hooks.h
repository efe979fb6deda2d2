// Filled by expedition/, pvp/ (the arena and the camp war) at registration: the full-screen battle panel (battle/) reads the endless tower's buff, the arena's knockout stage and the camp war's bullet comments above battle/.
#pragma once

#include "core/Hook.h"

namespace plat {
class GameObject;
}

// What the full-screen battle panel reads of the screens above the battle layer; each filled by
// its feature at registration, empty reads as 0.
struct BattlePanel2Hooks {
    Hook<int()> lastBuff;             // the endless tower's buff in percent
    Hook<int()> xueZhanNowBattleType; // the blood arena's knockout stage
    // The camp war's bullet-comment view, made once under `danMuView`.
    Hook<void(plat::GameObject* holder)> createDanMuView;

    static BattlePanel2Hooks hooks;
};
