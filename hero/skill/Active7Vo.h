#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// The server's progress on one goal or task. The task sets of mastery, artifacts, awakening and
// rebirth send it compactly ({"a": id, "b": progress, "c": parameter}); the 7-day event sends it
// whole, and its model derives `tip` from its own table (shop/activity/Active7Model).
struct Active7Vo {
    int32_t id = 0;
    int32_t num = 0;
    int32_t param = 0;
    bool hadGetReward = false;
    bool tip = false; // derived, never received

    // Reads the compact form; "c" may be absent. False, the record left as it was, when "a" or
    // "b" is missing or any of the three is not a 32-bit integer. `hadGetReward` and `tip` stay.
    bool UpdateJueXing(const nlohmann::json& o);
};
