#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// One field level: the cost of the next level and the crops it can grow.
struct StaticJiaYuanNongTianVo {
    int32_t level = 0;
    int64_t needExp = 0;
    int64_t needGold = 0;
    std::string reward;  // "type|id|count|weight" entries joined by "#"
    int32_t fleshGold = 0;
    int32_t fleshTime = 0;
    int32_t getExp = 0;
    float levelAdd = 0;
    float jieAdd = 0;
    float colorAdd = 0;
    std::string icon;
    int32_t heroNum = 0;

    StaticJiaYuanNongTianVo() = default;
    explicit StaticJiaYuanNongTianVo(const TableCells& cells);
};

class StaticJiaYuanNongTianPool : public StaticRowPool<StaticJiaYuanNongTianVo> {
public:
    const StaticJiaYuanNongTianVo* GetStaticDataVo(int32_t level) const;
    // The first level with that many workers; 50 when none has.
    int32_t GetLevelByWorkNum(int32_t count) const;
};
