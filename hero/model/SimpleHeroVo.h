#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// The summary of a hero that is not the player's own; callers set all but the template.
class SimpleHeroVo {
public:
    int32_t templateId = 0;
    int32_t pifuId = 0;
    int32_t star = 0;
    int32_t pinjie = 0;
    int32_t level = 0;

    void Update(const nlohmann::json& o);
};
