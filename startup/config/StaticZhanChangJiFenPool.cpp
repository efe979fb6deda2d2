/*
 * Reads a win count and its points from two cells and looks rows up by win count.
 */
#include "startup/config/StaticZhanChangJiFenPool.h"

#include "startup/config/TableLookup.h"

StaticZhanChangJiFenVo::StaticZhanChangJiFenVo(const TableCells& c) {
    win = c.Int(0);
    jifen = c.Int(1);
}

const StaticZhanChangJiFenVo* StaticZhanChangJiFenPool::GetStaticDataVo(int32_t win) const {
    // Equality only: with rows for 1 and 3 wins, a call with 2 matches neither.
    return TableLookup::FirstMatch(datapool, [&](const StaticZhanChangJiFenVo& r) { return r.win == win; });
}
