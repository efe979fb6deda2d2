#pragma once
// Filled by app/ClientFeatures.cpp: the home stands beside the friends, so the player menu's
// visit goes through this slot.
#include <functional>
#include <string>

struct FriendHooks {
    // Visits another player's home by role name.
    std::function<void(const std::string& name)> visitHome;

    static FriendHooks hooks;
};
