// Filled by the host (app/ClientFeatures.cpp): the arena opens screens of other features (the buy dialog, the ranking, the box preview, the line-up editor, the shop) and hands them their argument.
#pragma once

#include "core/Hook.h"
// Filled by the host (app/ClientFeatures.cpp): the arena opens screens of other features (the buy dialog, the ranking, the box preview, the line-up editor, the shop) and hands them their argument.
#include <functional>
#include <string>

namespace plat {
class GameObject;
}

// An empty slot logs and does nothing, so the arena works before the screen behind it lands.
struct ArenaHooks {
    // The buy-attempts dialog (panel 1118): unit price, most tries, what to do with the count.
    // False when it cannot open.
    Hook<bool(int price, int maxCount, std::function<void(int)> onBuy)> openBuyTime;
    // The ranking screen (186) just opened, switched to one ranking.
    Hook<void(plat::GameObject* panel, int rankId)> changeRank;
    // The shop (364) just opened, switched to a tab.
    Hook<void(plat::GameObject* panel, int tab)> changeShopRadio;

    static ArenaHooks hooks;
};
