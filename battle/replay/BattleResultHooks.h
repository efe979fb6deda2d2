// Filled by campaign/, herocraft/, expedition/ and pvp/ at registration: the end of a replay (battle/) hands over to and reads the features above battle/.
#pragma once

#include "core/Hook.h"
#include <functional>
#include <string>
#include <vector>

#include "battle/record/BattleHero.h"
#include "ui/panels/PANEL_ID.h"

namespace plat {
class GameObject;
}
class BattleModel;
struct StaticGameLevelVo;
struct StaticGuanKaJuQingVo;

// What a call on another feature's result screen is handed.
struct BattleResultArgs {
    const BattleModel* record = nullptr;
    std::vector<BattleHero> role;  // the heroes of ShowInfo
    int round = 1;                 // the driver's zhenYingZhanRound
    const StaticGameLevelVo* level = nullptr;
    const StaticGuanKaJuQingVo* story = nullptr;
};

// What the end of a replay reads of, and hands to, the features above the battle layer. Each is
// filled by its feature at registration; an empty one reads as 0 / false and calls nothing, so
// the routing goes on without the feature.
struct BattleResultHooks {
    // The held-back first-hero popups.
    Hook<void()> showDelayHeroFirstGetPanel;
    // The campaign's furthest open level.
    Hook<int()> openLevel;
    // The campaign screen takes the records off the queue while it exists; until then the
    // battle layer opens the full-screen panel itself.
    Hook<bool()> recordsTaken;
    // The endless tower's challenge count of the day.
    Hook<int()> wuJinAttackTime;
    // The battlefield models: whether another bout follows, and the wild battlefield's run.
    Hook<bool()> zhanChangCouldNextBattle;
    Hook<bool()> kuangYeCouldNextBattle;
    Hook<int()> kuangYeNowWinNum;
    Hook<bool()> kuangYeLastWin; // the last entry of its win-and-loss list
    // A result screen of another feature just opened: `call` is the method the routing asks for
    // ("ShowInfo", "Create", "CreateGuanKa").
    Hook<void(PANEL_ID id, plat::GameObject* panel, const std::string& call, const BattleResultArgs& args)>
        fillPanel;

    // What a feature fills of the result screens: true when it took the screen.
    using Fill = std::function<bool(PANEL_ID id, plat::GameObject* panel, const std::string& call, const BattleResultArgs& args)>;
    // Puts `fill` in front of fillPanel: a screen it does not take goes on to what another
    // feature put there first.
    void AddFill(Fill fill);
};
