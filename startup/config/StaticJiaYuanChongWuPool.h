#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// One level of the home pet.
struct StaticJiaYuanChongWuVo {
    int32_t level = 0;
    int64_t needExp = 0;
    int64_t needGold = 0;
    int64_t feedNeedGold = 0;
    int64_t feedNeedExp = 0;
    int64_t feedTime = 0;
    float levelAdd = 0;
    float jieAdd = 0;
    float colorAdd = 0;
    int32_t icon = 0;          // hero template whose skeleton shows the pet
    std::string wanderReward;  // "type|id|amount|weight" entries joined by "#"
    int32_t heroNum = 0;
    int32_t farmNum = 0;
    int32_t farmUpPercent = 0;
    int32_t renamePrice = 0;

    StaticJiaYuanChongWuVo() = default;
    explicit StaticJiaYuanChongWuVo(const TableCells& cells);
};

class StaticJiaYuanChongWuPool : public StaticRowPool<StaticJiaYuanChongWuVo> {
public:
    const StaticJiaYuanChongWuVo* GetStaticDataVo(int32_t level) const;
    // The first level with that many partner slots; 50 when none has.
    int32_t GetLevelByWorkNum(int32_t workNum) const;
};
