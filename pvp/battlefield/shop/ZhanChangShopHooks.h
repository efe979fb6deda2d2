// Filled by the host (app/ClientFeatures.cpp): the coin shop hands its offer to the shop's buy dialog, a screen of another feature.
#pragma once

#include "core/Hook.h"
// Filled by the host (app/ClientFeatures.cpp): the coin shop hands its offer to the shop's buy dialog, a screen of another feature.
#include <functional>

namespace plat {
class GameObject;
}
struct StaticShopVo;

// An empty slot logs; the dialog then stays as its template has it.
struct ZhanChangShopHooks {
    // The buy dialog (1138) just opened, with the offer's row.
    Hook<void(plat::GameObject* panel, const StaticShopVo& row)> showShopItemInfo;

    static ZhanChangShopHooks hooks;
};
