/*
 * Reads the line-up steps and answers which step a role level has reached and when a position
 * opens.
 */
#include "startup/config/StaticBuZhenPool.h"

#include "startup/config/TableLookup.h"

StaticBuZhenVo::StaticBuZhenVo(const TableCells& c) {
    level = c.Int(0);
    num = c.Int(1);
    pos = TableCells::IntListOf(c.At(2), '|', 2);
}

// Relies on rows in ascending level: with steps at 1, 10 and 20, level 15 gives the row of 10.
const StaticBuZhenVo* StaticBuZhenPool::getStaticDataVo(int32_t level) const {
    return TableLookup::LastMatch(datapool, [&](const StaticBuZhenVo& r) { return r.level <= level; });
}

int32_t StaticBuZhenPool::getKaiFangLevel(int32_t pos) const {
    // A row whose list does not reach the position has no entry for it.
    return TableLookup::FirstMatchOrValue(
        datapool,
        [&](const StaticBuZhenVo& r) { return pos >= 0 && size_t(pos) < r.pos.size() && r.pos[size_t(pos)] == 0; },
        [](const StaticBuZhenVo& r) { return r.level; }, int32_t(99));
}
