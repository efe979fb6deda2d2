#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// The reward of a band of final ranks of the plane war.
struct StaticWeiMianZhanRankRewardVo {
    int32_t rankStart = 0;
    int32_t rankEnd = 0;
    std::string reward;

    StaticWeiMianZhanRankRewardVo() = default;
    explicit StaticWeiMianZhanRankRewardVo(const TableCells& cells);
};

class StaticWeiMianZhanRankRewardPool : public StaticRowPool<StaticWeiMianZhanRankRewardVo> {
public:
    const StaticWeiMianZhanRankRewardVo* GetStaticDataVo(int32_t rank) const;
};
