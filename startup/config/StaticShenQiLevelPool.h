#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The values and costs of an artifact slot at one level.
struct StaticShenQiLevelVo {
    int32_t level = 0;
    int32_t addExp = 0;
    int32_t shengming = 0;
    int32_t wugong = 0;
    int32_t fagong = 0;
    int32_t wufang = 0;
    int32_t fafang = 0;
    float kangbao = 0;
    int32_t costSuiPian = 0;
    int32_t costJiBan = 0;
    int32_t color = 0;

    StaticShenQiLevelVo() = default;
    explicit StaticShenQiLevelVo(const TableCells& cells);

    // The value of one attribute type as shown after "+"; empty text for another type.
    std::string GetAttByType(int32_t type) const;
};

class StaticShenQiLevelPool : public StaticRowPool<StaticShenQiLevelVo> {
public:
    const StaticShenQiLevelVo* GetStaticDataVo(int32_t level) const;
};
