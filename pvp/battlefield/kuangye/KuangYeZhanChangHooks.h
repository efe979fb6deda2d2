// Filled by the host (app/ClientFeatures.cpp): the event copy's entry screen hands its argument to screens of other features (the reward preview, the title preview).
#pragma once

#include "core/Hook.h"
// Filled by the host (app/ClientFeatures.cpp): the event copy's entry screen hands its argument to screens of other features (the reward preview, the title preview).
#include <functional>
#include <string>

namespace plat {
class GameObject;
}
struct StaticTitleVo;

// An empty slot logs and leaves the opened screen as its template has it.
struct KuangYeZhanChangHooks {
    // The title preview (1191) just opened, with the event's title row.
    Hook<void(plat::GameObject* panel, const StaticTitleVo* title)> showTitle;

    static KuangYeZhanChangHooks hooks;
};
