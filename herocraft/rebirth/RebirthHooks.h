// Filled by shop/ at registration: the reincarnation screens (herocraft/) read the returning player's experience bonus, which stands above herocraft/.
#pragma once
#include <functional>

#include "core/Hook.h"

// What the reincarnation screens read of the features above them: the challenge sign-in's
// experience bonus in percent (LaoQuVo.addExp). Empty without its owner: no bonus.
struct RebirthHooks {
    Hook<int()> laoQuAddExp;

    static RebirthHooks hooks;

    static int LaoQuAddExp() { return hooks.laoQuAddExp ? hooks.laoQuAddExp() : 0; }
};
