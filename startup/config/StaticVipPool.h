#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// One VIP level with its recharge threshold and privileges.
struct StaticVipVo {
    int32_t level = 0;
    int32_t rmb = 0;
    std::string reward;
    int32_t tiliTimes = 0;
    int32_t goldTimes = 0;
    int32_t friendMax = 0;
    int32_t mijingTimes = 0;
    int32_t jjcTimes = 0;
    int32_t zhanlingTimes = 0;
    int32_t chengciTimes = 0;
    std::string desc;

    StaticVipVo() = default;
    explicit StaticVipVo(const TableCells& cells);
};

class StaticVipPool : public StaticRowPool<StaticVipVo> {
public:
    const StaticVipVo* GetStaticDataVo(int32_t id) const;
    // The last row whose rmb the total reaches; none below the first threshold.
    const StaticVipVo* GetVipLevel(int32_t rmb) const;
};
