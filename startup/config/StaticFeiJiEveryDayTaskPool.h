#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// A daily task of the aeroplane mini-game.
struct StaticFeiJiEveryDayTaskVo {
    int32_t id = 0;
    int32_t activeType = 0;
    int32_t targetNum = 0;
    std::string reward;
    std::string desc;
    int32_t jifen = 0;
    std::string icon;
    std::string jszReward;  // empty on rows of seven cells

    StaticFeiJiEveryDayTaskVo() = default;
    explicit StaticFeiJiEveryDayTaskVo(const TableCells& cells);
};

class StaticFeiJiEveryDayTaskPool : public StaticRowPool<StaticFeiJiEveryDayTaskVo> {
public:
    const StaticFeiJiEveryDayTaskVo* GetStaticDataVo(int32_t id) const;
};
