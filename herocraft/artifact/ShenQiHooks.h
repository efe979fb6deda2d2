// Filled by squad/ at registration: the artifact list (herocraft/) reads the assist heroes, which stand above herocraft/.
#pragma once

#include "core/Hook.h"
#include <functional>

// What the artifact list reads of the assist heroes: whether a template assists some hero
// (ZhuZhanModel.GetHerosVo is not empty). Empty until that feature registers: none assists.
struct ShenQiHooks {
    Hook<bool(int templateId)> hasAssistHero;

    static ShenQiHooks hooks;

    static bool HasAssistHero(int templateId) { return hooks.hasAssistHero && hooks.hasAssistHero(templateId); }
};
