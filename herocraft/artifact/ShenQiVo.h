#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// One artifact: four components (attribute type and level each), the artifact's own level and
// its experience toward the next. `id` is the owner's hero template id, or 1 to 3 for the main
// role's three.
struct ShenQiVo {
    int32_t id = 0;
    int32_t level1 = 1;
    int32_t attType1 = 0;
    int32_t level2 = 1;
    int32_t attType2 = 0;
    int32_t level3 = 1;
    int32_t attType3 = 0;
    int32_t level4 = 1;
    int32_t attType4 = 0;
    int32_t level = 0;
    int32_t exp = 0;

    // All eleven fields from "a" to "k"; false (and the record unchanged) when one is missing
    // or not a 32-bit integer.
    bool Update(const nlohmann::json& element);

    // Position 1 to 4; 0 for any other.
    int32_t GetTypeByPos(int32_t pos) const;
    int32_t GetLevelByPos(int32_t pos) const;
    // At least `target` components carry `type` at `level` or above.
    bool IfShuXingAdd(int32_t type, int32_t level, int32_t target) const;
};
