#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// One level of the home's main house.
struct StaticJiaYuanZhuWuVo {
    int32_t level = 0;
    int64_t needExp = 0;
    int64_t needGold = 0;
    int32_t heroNum = 0;
    int32_t nongtianNum = 0;  // field i is open when i < nongtianNum
    int32_t zhuwulevelAdd = 0;
    float levelAdd = 0;
    float jieAdd = 0;
    float colorAdd = 0;
    std::string icon;

    StaticJiaYuanZhuWuVo() = default;
    explicit StaticJiaYuanZhuWuVo(const TableCells& cells);
};

class StaticJiaYuanZhuWuPool : public StaticRowPool<StaticJiaYuanZhuWuVo> {
public:
    const StaticJiaYuanZhuWuVo* GetStaticDataVo(int32_t level) const;
    // The first level with that many residents, or that many fields; 50 when none has.
    int32_t GetLevelByWorkNum(int32_t workNum) const;
    int32_t GetLevelByNongTianNum(int32_t n) const;
};
