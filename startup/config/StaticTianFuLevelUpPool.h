#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>

// Talent points needed to raise a talent of one level-up group from one level to the next.
struct StaticHeroTianFuLevelUpVo {
    int32_t id = 0;
    int32_t level = 0;
    int32_t num = 0;

    StaticHeroTianFuLevelUpVo() = default;
    explicit StaticHeroTianFuLevelUpVo(const TableCells& cells);
};

class StaticTianFuLevelUpPool : public StaticRowPool<StaticHeroTianFuLevelUpVo> {
public:
    const StaticHeroTianFuLevelUpVo* GetStaticDataVo(int32_t id, int32_t level) const;
};
