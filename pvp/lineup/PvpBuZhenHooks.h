// Filled by expedition/ and squad/ at registration: the PvP line-up editors (pvp/) read the exploration squads and the assist heroes, which stand above pvp/.
#pragma once

#include "core/Hook.h"
#include <cstdint>
#include <functional>
#include <memory>

namespace plat {
class GameObject;
}
class HeroVo;

// An empty slot answers "no": no hero away, none assisting.
struct PvpBuZhenHooks {
    // The hero is away in an exploration squad.
    Hook<bool(int32_t heroIndex)> tanSuoHaveHero;
    // The assisting hero of that index, or null.
    Hook<std::shared_ptr<HeroVo>(int32_t heroIndex)> zhuZhanHero;

    static PvpBuZhenHooks hooks;

    static bool TanSuoHaveHero(int32_t heroIndex) { return hooks.tanSuoHaveHero && hooks.tanSuoHaveHero(heroIndex); }
    static std::shared_ptr<HeroVo> ZhuZhanHero(int32_t heroIndex) {
        return hooks.zhuZhanHero ? hooks.zhuZhanHero(heroIndex) : nullptr;
    }
    // Opens the hero screen on the hero; false when it could not open.
    static bool OpenHeroPanel(std::shared_ptr<HeroVo> hero, std::function<void()> endCall);
};
