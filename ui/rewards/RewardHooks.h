#pragma once
#include <functional>

// What the reward displays need from features above this layer; an empty slot means the feature
// is not there (no camp: the second camp's titles).
struct RewardHooks {
    // The player's plane-war camp.
    std::function<int()> zhenying;

    static RewardHooks hooks;

    static int Camp() { return hooks.zhenying ? hooks.zhenying() : 0; }
};
