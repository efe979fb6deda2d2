#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>

class StaticActive15Pool;

// The server's progress on one goal of a 15-day style event: the 15-day event and the
// word-collect tasks, each with its own table.
struct Active15Vo {
    int32_t id = 0;
    int32_t num = 0;
    int32_t param = 0;
    bool hadGetReward = false;
    bool tip = false; // derived, never received

    // Reads "id", "num", "param" and "hadGetReward", then derives `tip` for event day `day`
    // against `table`: a goal the table lacks keeps its `tip`. False, the record unchanged, when
    // a key is missing or mistyped.
    bool Update(const nlohmann::json& goal, int32_t day, const StaticActive15Pool* table);
};
