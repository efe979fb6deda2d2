#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// One skill entry of a hero (also built by enemy rows).
class SkillVo {
public:
    int32_t skillId = 0;
    int32_t skillLevel = 1; // below 0: not opened yet
    bool open = false;
    bool skillLock = false;

    // False (nothing kept) when a required key is missing or of the wrong type.
    bool Update(const nlohmann::json& o);
};
