// Filled by expedition/, pvp/, home/ and squad/ at registration (inLeYuan by herocraft's paradise): the growth screens and the hero picker (herocraft/) read exploration, the blood arena, the home and squads, all above herocraft/.
#pragma once

#include "core/Hook.h"
#include <cstdint>
#include <functional>
#include <vector>

// What the growth screens and the hero picker read of models that stand beside or above them
// (exploration, the paradise, the blood arena, the home, squads).
// Their owners fill the slots when they register; an empty slot answers "no" or "nothing", so
// every list still builds without them.
struct HeroCraftHooks {
    Hook<bool(int32_t heroIndex)> onTanSuo;      // out on an exploration squad
    Hook<bool(int32_t heroIndex)> inXueZhan;     // in a blood-arena line-up
    Hook<bool(int32_t heroIndex)> inJiaYuan;     // living or working in the home
    Hook<bool(int32_t templateId)> inLeYuan;     // a hero of that template is in the paradise
    Hook<std::vector<int32_t>()> zuDuiTemplates; // squad: appointed templates

    static HeroCraftHooks hooks;

    static bool OnTanSuo(int32_t index) { return hooks.onTanSuo && hooks.onTanSuo(index); }
};
