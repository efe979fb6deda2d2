// Filled by home/ at registration: the bag (hub/) reads the home's street, which stands above hub/.
#pragma once

#include "core/Hook.h"
#include <functional>
#include <memory>

namespace plat {
class GameObject;
}
class EquipVo;

// What the bag needs of features that stand above it or beside it (the home). An empty slot
// means the feature is not there.
struct BagHooks {
    // The street of the player's home; 0 while the player has none. Empty: no home.
    Hook<int()> jieIndex;

    static BagHooks hooks;
};
