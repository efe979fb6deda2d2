// Filled by the host (app/ClientFeatures.cpp), which sees both sides: the event previews fill the item and equipment detail panels of the bag and the equipment layer.
#pragma once

#include "core/Hook.h"
// Filled by the host (app/ClientFeatures.cpp), which sees both sides: the event previews fill
// the item and equipment detail panels of the bag and the equipment layer.
#include <cstdint>
#include <functional>
#include <memory>

namespace plat {
class GameObject;
}
class EquipVo;

// An empty slot leaves the opened panel as its template has it.
struct ActivityHooks {
    // The item dialog (2003) on one item without its use button; the number group stays only
    // when asked.
    Hook<void(plat::GameObject* panel, int32_t itemId, bool keepNumGroup)> fillItemInfo;
    // The equipment tip (2005) on a piece shown as a reward.
    Hook<void(plat::GameObject* panel, std::shared_ptr<EquipVo> piece)> fillEquipInfo;

    static ActivityHooks hooks;
};
