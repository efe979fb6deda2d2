/*
 * Defines a reward row and a pool over such rows, keyed by one number.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A reward row of a retired contest.
struct StaticBiWuVo {
    // Lookup key: GetStaticDataVo compares its id with this field.
    int32_t rankOrWinTime = 0;
    std::string battleReward;
    std::string rankReward;

    StaticBiWuVo() = default;
    explicit StaticBiWuVo(const TableCells& cells);
};

class StaticBiWuPool : public StaticRowPool<StaticBiWuVo> {
public:
    const StaticBiWuVo* GetStaticDataVo(int32_t id) const;
};
