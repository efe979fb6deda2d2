/*
 * Reads the quick battle prices and finds a row by its time column, with which the id argument is
 * compared.
 */
#include "startup/config/StaticGameLevelSaoDangPool.h"

#include "startup/config/TableLookup.h"

StaticGameLevelSaoDangVo::StaticGameLevelSaoDangVo(const TableCells& c) {
    time = c.Int(0);
    times = c.Int(1);
    rmb = c.Int(2);
}

const StaticGameLevelSaoDangVo* StaticGameLevelSaoDangPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticGameLevelSaoDangVo& r) { return r.time == id; });
}
