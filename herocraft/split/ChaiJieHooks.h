#pragma once
// Filled by awakening at registration: a feature beside the split screens that lands later.
#include <functional>

// What the split screens read of the awakening feature beyond HeroAttrHooks: the template being
// awakened right now (JueXingModel.id). Empty until that feature registers: nothing is being
// awakened.
struct ChaiJieHooks {
    std::function<int()> jueXingId;

    static ChaiJieHooks hooks;

    static int JueXingId() { return hooks.jueXingId ? hooks.jueXingId() : 0; }
};
