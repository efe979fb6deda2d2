#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <vector>

// One tile of a home stage grid.
struct StaticJiaYuanMapVo {
    int32_t type = 0;  // 0 the yard, 1 the house
    int32_t x = 0;
    int32_t y = 0;
    int32_t state = 0;  // 0 free, -1 blocked
    int32_t kuojianLevel = 0;

    StaticJiaYuanMapVo() = default;
    explicit StaticJiaYuanMapVo(const TableCells& cells);
};

class StaticJiaYuanMapPool : public StaticRowPool<StaticJiaYuanMapVo> {
public:
    std::vector<const StaticJiaYuanMapVo*> GetStaticDataVosByType(int32_t type) const;
};
