#pragma once
#include <cstdint>

// One skill of a hero.
struct SkillVo {
    int32_t skillId = 0;
    int32_t skillLevel = 1;
    bool open = false;
    bool skillLock = false;
};
