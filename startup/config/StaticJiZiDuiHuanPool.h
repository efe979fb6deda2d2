#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// One word-collect exchange offer: four word pieces with their counts, traded for a reward.
struct StaticJiZiDuiHuanVo {
    int32_t id = 0;
    int32_t ziyiid = 0, ziyinum = 0;
    int32_t zierid = 0, ziernum = 0;
    int32_t zisanid = 0, zisannum = 0;
    int32_t zisiid = 0, zisinum = 0;
    std::string reward;
    int32_t limitTime = 0;

    StaticJiZiDuiHuanVo() = default;
    explicit StaticJiZiDuiHuanVo(const TableCells& cells);
};

class StaticJiZiDuiHuanPool : public StaticRowPool<StaticJiZiDuiHuanVo> {
public:
    const StaticJiZiDuiHuanVo* GetStaticDataVo(int32_t id) const;
};
