// Filled by the host (app/ClientFeatures.cpp): the shop's tab switch is a panel of shop/, beside which the tower may not reach.
#pragma once

#include "core/Hook.h"
// Filled by the host (app/ClientFeatures.cpp): the shop's tab switch is a panel of shop/, beside which the tower may not reach.
#include <functional>

namespace plat {
class GameObject;
}

// What the tower screen asks of panels of other features after opening them by id; an empty
// slot leaves the panel on its own first tab.
struct WuJinHooks {
    Hook<void(plat::GameObject* panel, int tab)> changeShopRadio;

    static WuJinHooks hooks;
};
