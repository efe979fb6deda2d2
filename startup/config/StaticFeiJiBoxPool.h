#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>
#include <vector>

// A distance box of the aeroplane run; once claimed its bonuses apply to every later run.
struct StaticFeiJiBoxVo {
    int32_t distance = 0;
    int32_t gold = 0;
    int32_t speed = 0;
    std::string reward;
    int32_t fuel = 0;
    int32_t initSpeed = 0;
    std::string desc;

    StaticFeiJiBoxVo() = default;
    explicit StaticFeiJiBoxVo(const TableCells& cells);
};

class StaticFeiJiBoxPool : public StaticRowPool<StaticFeiJiBoxVo> {
public:
    // Every box at or below the distance.
    std::vector<const StaticFeiJiBoxVo*> GetStaticDataVo(float distance) const;
    const StaticFeiJiBoxVo* GetStaticDataVoByDis(int32_t distance) const;
    // The distance of the first box beyond the given one; 40000 when there is none.
    float GetMaxDis(float distance) const;
};
