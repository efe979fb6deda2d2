// Read by the hero screen (hero/screen/HeroPanel); filled by hub/ (the titles) at registration.
#pragma once
#include <cstdint>

#include "core/Hook.h"

namespace plat {
class GameObject;
}

// The worn title of the main role, which the titles feature above the heroes keeps. An empty
// slot means no titles: nothing is worn.
struct HeroTitleHooks {
    // ChengHaoModel.nowUseId; 0 while none is worn.
    Hook<int32_t()> nowUseId;
    // ChengHaoModel.GetLevel.
    Hook<int32_t(int32_t id)> getLevel;
    // Starts the levelled-title badge made from its template (TitleLevelUpComponent.Create).
    Hook<void(plat::GameObject* badge, int32_t id, int pivot, int32_t level, int32_t depth)> startBadge;

    static HeroTitleHooks hooks;

    static int32_t NowUseId() { return hooks.nowUseId ? hooks.nowUseId() : 0; }
    static int32_t GetLevel(int32_t id) { return hooks.getLevel ? hooks.getLevel(id) : 0; }
};
