#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// One skill of a hero: an owned hero's skill entries and an enemy row's skills are both these.
struct SkillVo {
    int32_t skillId = 0;
    int32_t skillLevel = 1; // below 0: not opened yet
    bool open = false;
    bool skillLock = false;

    // From one skill object of a hero message; false (nothing kept) when a required key is
    // missing or of the wrong type. The hero layer reads the message form.
    bool Update(const nlohmann::json& o);
};
