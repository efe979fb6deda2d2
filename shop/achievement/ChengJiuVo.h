#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// The player's progress on one achievement step.
struct ChengJiuVo {
    int32_t id = 0;
    int32_t num = 0;
    int32_t param = 0; // sent with the progress; nothing here reads it
    bool hadGetReward = false;

    // False, and the entry unchanged, when "id" is missing or a present key has the wrong type.
    bool Update(const nlohmann::json& e);
};
