// Filled by home/ at registration (the equipment detail still by app/): the bag (hub/) reads the home's street and fills the home's screens, which stand above hub/.
#pragma once

#include "core/Hook.h"
// Filled by the host and the home at start-up: the bag fills panels of equip/ and the home, which hub/ opens by id only.
#include <functional>
#include <memory>

namespace plat {
class GameObject;
}
class EquipVo;

// What the bag needs of features that stand above it or beside it (the home, the equipment
// detail). The bag opens their panels by id; an empty slot means the feature is not there.
struct BagHooks {
    // The street of the player's home; 0 while the player has none. Empty: no home.
    Hook<int()> jieIndex;

    static BagHooks hooks;
};
