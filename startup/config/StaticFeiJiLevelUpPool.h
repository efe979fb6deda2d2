#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// One level of an aeroplane upgrade part: the price of the next level and the bonus at this one.
struct StaticFeiJiLevelUpVo {
    int32_t id = 0;  // 1 fuel, 2 power, 3 acceleration
    int32_t level = 0;
    int32_t gold = 0;
    float att = 0;
    std::string desc;

    StaticFeiJiLevelUpVo() = default;
    explicit StaticFeiJiLevelUpVo(const TableCells& cells);
};

class StaticFeiJiLevelUpPool : public StaticRowPool<StaticFeiJiLevelUpVo> {
public:
    const StaticFeiJiLevelUpVo* GetStaticDataVo(int32_t id, int32_t level) const;
    // The gold of every row of the part up to the level, both included.
    int32_t GetTotalGold(int32_t id, int32_t level) const;
};
