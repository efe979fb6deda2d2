#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>

// The level an aeroplane upgrade part must reach to make a rebirth possible.
struct StaticFeiJiZhuanShenVo {
    int32_t id = 0;  // 1 fuel, 2 power, 3 acceleration
    int32_t level = 0;

    StaticFeiJiZhuanShenVo() = default;
    explicit StaticFeiJiZhuanShenVo(const TableCells& cells);
};

class StaticFeiJiZhuanShenPool : public StaticRowPool<StaticFeiJiZhuanShenVo> {
public:
    const StaticFeiJiZhuanShenVo* GetStaticDataVo(int32_t id) const;
};
