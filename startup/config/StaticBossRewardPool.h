/*
 * Defines a boss event's rank reward and a pool that looks it up.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A rank reward of a retired boss event.
struct StaticBossRewardVo {
    int32_t id = 0;
    int32_t rank = 0;
    std::string reward;

    StaticBossRewardVo() = default;
    explicit StaticBossRewardVo(const TableCells& cells);
};

class StaticBossRewardPool : public StaticRowPool<StaticBossRewardVo> {
public:
    // Both id and rank must match; a place without its own row gives null.
    const StaticBossRewardVo* GetStaticDataVo(int32_t id, int32_t rank) const;
};
