/*
 * Holds descriptions of level ranges and searches them by level, by chapter, or for the rows
 * already started at a level.
 */
#include "startup/config/StaticMiaoShuPool.h"

#include "startup/config/TableLookup.h"

StaticMiaoShuVo::StaticMiaoShuVo(const TableCells& c) {
    startLevel = c.Int(0);
    endLevel = c.Int(1);
    desc = c.Text(2);
    // When Has(3) is false charpterId stays 1, so a search for chapter 1 includes the row.
    if (c.Has(3)) charpterId = c.Int(3);
}

const StaticMiaoShuVo* StaticMiaoShuPool::GetStaticDataVo(int32_t level) const {
    return TableLookup::RangeMatch(
        datapool, [](const StaticMiaoShuVo& r) { return r.startLevel; }, [](const StaticMiaoShuVo& r) { return r.endLevel; },
        level);
}

std::vector<const StaticMiaoShuVo*> StaticMiaoShuPool::GetStaticDataVoArrByCharpter(int32_t charpterId) const {
    return TableLookup::AllMatches(datapool, [&](const StaticMiaoShuVo& r) { return r.charpterId == charpterId; });
}

std::vector<const StaticMiaoShuVo*> StaticMiaoShuPool::GetStaticDataVoArr(int32_t level) const {
    // endLevel is not tested: at level 30 a row for 1 to 10 still matches.
    return TableLookup::AllMatches(datapool, [&](const StaticMiaoShuVo& r) { return r.startLevel <= level; });
}
