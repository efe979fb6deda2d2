// Filled by app/ClientFeatures.cpp: the squads open the account screens' guest binding by id and hand it the platform user id.
#pragma once
#include <functional>
#include <string>

#include "core/Hook.h"

// What the squad screens ask of the account screens they open by id. An empty slot does
// nothing, so every squad screen still opens without it.
struct ZuDuiHooks {

    static ZuDuiHooks hooks;
};
