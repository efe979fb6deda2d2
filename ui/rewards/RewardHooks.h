// Filled by account/, hero/, hub/, herocraft/ and pvp/ at registration: the reward displays (ui/) reach the camp, the detail dialogs, the bottom bar, the quiz box and the new-hero pop-up above ui/.
#pragma once

#include "core/Hook.h"
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/runtime/Math.h"

namespace plat {
class GameObject;
}

// What the reward displays need from features above this layer; an empty slot means the feature
// is not there (no camp: the second camp's titles; no filler: the detail panel opens unfilled).
struct RewardHooks {
    // The player's plane-war camp.
    Hook<int()> zhenying;
    // Fills a detail panel an icon opened (2003, 2004, 2005, 2006 or 2009) for the piece shown.
    Hook<void(plat::GameObject* panel, int panelId, const std::string& drop)> fillDetail;

    // The point, in the space of `space` (the fly panel), of the icon of the main screen's
    // bottom-bar button at a place of its list; none without the bar.
    Hook<std::optional<plat::Vec3>(int slot, const plat::GameObject* space)> bottomBarIcon;

    // The quiz box just opened (item id, count), cleared by the call; none: (0, 0).
    Hook<std::pair<int, int>()> takeDatiBox;
    // The first-obtain display of a top-grade hero bought in the shop.
    Hook<void(int heroId)> showGetHero;

    static RewardHooks hooks;

    static int Camp() { return hooks.zhenying ? hooks.zhenying() : 0; }
};
