#pragma once
#include "startup/config/StaticFuBenPool.h"

#include <cstdint>
#include <vector>

// One difficulty of one special dungeon: a daily-dungeon row and the heroes of its theme.
struct StaticSpecialFubenVo : StaticFuBenVo {
    std::vector<int32_t> heroIds;

    StaticSpecialFubenVo() = default;
    explicit StaticSpecialFubenVo(const TableCells& cells);
};

class StaticSpecialFuBenPool : public StaticRowPool<StaticSpecialFubenVo> {
public:
    const StaticSpecialFubenVo* GetStaticDataVo(int32_t type, int32_t level) const;
};
