/*
 * Reads one growth stage, in which an item pair and an attribute list alternate for four slots.
 */
#include "startup/config/StaticHeroGrowVo.h"

StaticHeroGrowVo::StaticHeroGrowVo(const TableCells& c) {
    jieduan = c.Int(0);
    needlevel = c.Int(1);
    soldier = c.Int(2);
    c.IntPair(3, wuqiId, wuqiNum);
    // The list also receives the column number, so both numbers must change together if the column
    // moves.
    wuqiAttribute = StaticAttributeListVo(c.At(4), 4);
    c.IntPair(5, kaijiaId, kaijiaNum);
    kaijiaAttribute = StaticAttributeListVo(c.At(6), 6);
    c.IntPair(7, xieziId, xieziNum);
    xieziAttribute = StaticAttributeListVo(c.At(8), 8);
    c.IntPair(9, toukuiId, toukuiNum);
    toukuiAttribute = StaticAttributeListVo(c.At(10), 10);
    growAttribute = StaticAttributeListVo(c.At(11), 11);
}
