// Filled by herocraft/ (the awakened heroes) at registration, and by tests: the line-up editor (battle/) reads the sounds, the awakenings, the rebirths and the campaign level above battle/.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Hook.h"

// What the line-up editor reads of the layers above it; empty in tests that leave them.
struct BuZhenPanelHooks {
    Hook<void(const std::string& name)> playSound;
    Hook<std::vector<int32_t>()> awakened; // template ids of awakened heroes
    Hook<int()> zhuanshen;
    Hook<int()> guajiLevel;

    static BuZhenPanelHooks hooks;
};
