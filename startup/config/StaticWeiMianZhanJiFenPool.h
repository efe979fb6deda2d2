#pragma once
#include "startup/config/StaticPoolBase.h"

#include <string>

// The plane war's daily qualifying boxes: a single-row setting.
struct StaticWeiMianZhanJiFenVo {
    std::string dailyReward1;
    std::string dailyReward3;
    std::string dailyReward5;

    StaticWeiMianZhanJiFenVo() = default;
    explicit StaticWeiMianZhanJiFenVo(const TableCells& cells);
};

class StaticWeiMianZhanJiFenPool : public StaticRowPool<StaticWeiMianZhanJiFenVo> {
public:
    // The first row, which the plane-war screens read; none while the pool is empty.
    const StaticWeiMianZhanJiFenVo* vo = nullptr;

    void AddData(const std::vector<std::string_view>& lineArray) override;
};
