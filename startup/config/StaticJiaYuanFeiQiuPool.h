#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// One level of the home monument: the cost of the next level and its worker slots.
struct StaticJiaYuanFeiQiuVo {
    int32_t level = 0;
    int64_t needExp = 0;
    int64_t needGold = 0;
    int32_t heroNum = 0;
    float levelAdd = 0;
    float jieAdd = 0;
    float colorAdd = 0;
    int64_t hp = 0;
    std::string reward;
    std::string icon;

    StaticJiaYuanFeiQiuVo() = default;
    explicit StaticJiaYuanFeiQiuVo(const TableCells& cells);
};

class StaticJiaYuanFeiQiuPool : public StaticRowPool<StaticJiaYuanFeiQiuVo> {
public:
    const StaticJiaYuanFeiQiuVo* GetStaticDataVo(int32_t level) const;
    // The first level with that many worker slots; 50 when none has.
    int32_t GetLevelByWorkNum(int32_t count) const;
};
