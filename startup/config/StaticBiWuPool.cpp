/*
 * Reads a contest reward row from three columns and returns the first row whose rankOrWinTime
 * equals the given id.
 */
#include "startup/config/StaticBiWuPool.h"

#include "startup/config/TableLookup.h"

StaticBiWuVo::StaticBiWuVo(const TableCells& c) {
    rankOrWinTime = c.Int(0);
    battleReward = c.Text(1);
    rankReward = c.Text(2);
}

const StaticBiWuVo* StaticBiWuPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticBiWuVo& r) { return r.rankOrWinTime == id; });
}
