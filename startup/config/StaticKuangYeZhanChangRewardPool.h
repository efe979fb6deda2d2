#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// The chest of the battlefield event copy for one challenge count.
struct StaticKuangYeZhanChangRewardVo {
    int32_t day = 0;
    std::string reward;

    StaticKuangYeZhanChangRewardVo() = default;
    explicit StaticKuangYeZhanChangRewardVo(const TableCells& cells);
};

class StaticKuangYeZhanChangRewardPool : public StaticRowPool<StaticKuangYeZhanChangRewardVo> {
public:
    const StaticKuangYeZhanChangRewardVo* GetStaticDataVo(int32_t id) const;
};
