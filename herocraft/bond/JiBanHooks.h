// Filled by the talents at registration: a feature beside the bonds that lands later.
#pragma once

#include "core/Hook.h"
// Filled by the talents at registration: a feature beside the bonds that lands later.
#include <functional>

// What the bond screens read of the talents beside them: the extraction bonus in percent
// (TianFuModel.tiqujiban_percent). Empty until the talents register: no bonus.
struct JiBanHooks {
    Hook<int()> tiqujibanPercent;

    static JiBanHooks hooks;

    static int TiQuJiBanPercent() { return hooks.tiqujibanPercent ? hooks.tiqujibanPercent() : 0; }
};
