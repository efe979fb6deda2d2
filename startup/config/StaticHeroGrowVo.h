#pragma once
#include "startup/config/StaticAttributeListVo.h"
#include "startup/config/TableCells.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A growth stage of a hero: the items each slot needs and the attributes they give.
struct StaticHeroGrowVo {
    int32_t jieduan = 0;
    int32_t needlevel = 0;
    int32_t soldier = 0;
    int32_t wuqiId = 0;
    int32_t wuqiNum = 0;
    StaticAttributeListVo wuqiAttribute;
    int32_t kaijiaId = 0;
    int32_t kaijiaNum = 0;
    StaticAttributeListVo kaijiaAttribute;
    int32_t xieziId = 0;
    int32_t xieziNum = 0;
    StaticAttributeListVo xieziAttribute;
    int32_t toukuiId = 0;
    int32_t toukuiNum = 0;
    StaticAttributeListVo toukuiAttribute;
    StaticAttributeListVo growAttribute;

    StaticHeroGrowVo() = default;
    explicit StaticHeroGrowVo(const TableCells& cells);
};
