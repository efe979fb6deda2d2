#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>

// The gold a run of at least some distance earns.
struct StaticFeiJiBattleRewardVo {
    float distance = 0;
    int32_t gold = 0;

    StaticFeiJiBattleRewardVo() = default;
    explicit StaticFeiJiBattleRewardVo(const TableCells& cells);
};

class StaticFeiJiBattleRewardPool : public StaticRowPool<StaticFeiJiBattleRewardVo> {
public:
    // The gold of the last row at or below the distance; 0 when there is none.
    int32_t GetStaticDataVo(float distance) const;
};
