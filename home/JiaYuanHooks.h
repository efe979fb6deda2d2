#pragma once

#include "core/Hook.h"
// Filled by app/ClientFeatures.cpp from the friend list (social/friend), which stands beside the home, and from the assist records (squad/): the home reads both through these slots.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct HeroVo;

// What the home reads of other features. An empty slot answers "nothing".
struct JiaYuanHooks {
    // One friend as the friends' homes screen lists it.
    struct Friend {
        std::string roleId, name;
        int32_t level = 0;
        int32_t templateId = 0; // head hero
        int32_t zhuanshen = 0;  // rebirths
    };
    // The player's friends in the friend list's order.
    Hook<std::vector<Friend>()> friends;
    // A hero of the player's lent out as an assistant, by hero index; none when not lent out.
    Hook<std::shared_ptr<HeroVo>(int32_t)> lentHero;

    static JiaYuanHooks hooks;
    static std::vector<Friend> Friends() { return hooks.friends ? hooks.friends() : std::vector<Friend>{}; }
};
