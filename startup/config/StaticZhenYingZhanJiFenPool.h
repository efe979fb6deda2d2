#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// The point and reward settings of the camp war: a single-row setting.
struct StaticZhenYingZhanJiFenVo {
    int32_t battleJiFen = 0;
    int32_t winJiFen = 0;
    int32_t lianShengJiFen = 0;
    int32_t zhuGongJiFen = 0;
    int32_t zhuGongLianShengJiFen = 0;
    int32_t zhongJieLianShengXiShu = 0;
    std::string luXianWinReward;
    std::string luXianLoseReward;
    std::string huiZhanWinReward;
    std::string huiZhanLoseReward;
    int32_t jueZhanJiFen = 0;
    int32_t jueZhanJiFenXiShu = 0;
    std::string jueZhanWinReward;
    std::string jueZhanLoseReward;

    StaticZhenYingZhanJiFenVo() = default;
    explicit StaticZhenYingZhanJiFenVo(const TableCells& cells);
};

class StaticZhenYingZhanJiFenPool : public StaticRowPool<StaticZhenYingZhanJiFenVo> {
public:
    // The first row; none while the pool is empty.
    const StaticZhenYingZhanJiFenVo* vo = nullptr;

    void AddData(const std::vector<std::string_view>& lineArray) override;
};
