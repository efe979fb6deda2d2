/*
 * Pairs a ranking place with a bonus percent and looks the pair up by rank.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>

// The bonus percent of a boss ranking place.
struct StaticBossBattleRewardVo {
    int32_t rank = 0;
    int32_t addPercent = 0;

    StaticBossBattleRewardVo() = default;
    explicit StaticBossBattleRewardVo(const TableCells& cells);
};

class StaticBossBattleRewardPool : public StaticRowPool<StaticBossBattleRewardVo> {
public:
    // Null when no row has exactly this rank.
    const StaticBossBattleRewardVo* GetStaticDataVo(int32_t rank) const;
};
