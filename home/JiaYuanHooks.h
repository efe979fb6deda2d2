#pragma once
// Filled by app/ClientFeatures.cpp from the friend list (social/friend), which stands beside the home, and from the assist records (squad/): the home reads both through these slots.
#include <cstdint>
#include <functional>
#include <memory>

struct HeroVo;

// What the home reads of other features. An empty slot answers "nothing".
struct JiaYuanHooks {
    // A hero of the player's lent out as an assistant, by hero index; none when not lent out.
    std::function<std::shared_ptr<HeroVo>(int32_t)> lentHero;

    static JiaYuanHooks hooks;
};
