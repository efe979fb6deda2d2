#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// A stage target of the campaign: a reward entry, or a battle-speed unlock "x|multiplier".
struct StaticTargetRewardVo {
    int32_t level = 0;
    std::string reward;

    StaticTargetRewardVo() = default;
    explicit StaticTargetRewardVo(const TableCells& cells);
};

class StaticTargetRewardPool : public StaticRowPool<StaticTargetRewardVo> {
public:
    const StaticTargetRewardVo* GetStaticDataVo(int32_t level) const;
};
