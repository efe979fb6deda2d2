#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// One word-collect exchange offer: four word pieces with their counts, traded for a reward.
struct StaticJiZiDuiHuanVo {
    int32_t id = 0;
    int32_t daId = 0, daNum = 0;
    int32_t touId = 0, touNum = 0;
    int32_t zhenId = 0, zhenNum = 0;
    int32_t shuaiId = 0, shuaiNum = 0;
    std::string reward;
    int32_t limitTime = 0;

    StaticJiZiDuiHuanVo() = default;
    explicit StaticJiZiDuiHuanVo(const TableCells& cells);
};

class StaticJiZiDuiHuanPool : public StaticRowPool<StaticJiZiDuiHuanVo> {
public:
    const StaticJiZiDuiHuanVo* GetStaticDataVo(int32_t id) const;
};
