/*
 * Reads the terms of a gold purchase and finds them by purchase number: the id argument is
 * compared with time.
 */
#include "startup/config/StaticBuyGoldPool.h"

#include "startup/config/TableLookup.h"

StaticBuyGoldVo::StaticBuyGoldVo(const TableCells& c) {
    time = c.Int(0);
    gold = c.Int(1);
    rmb = c.Int(2);
    critRate = c.Int(3);
}

const StaticBuyGoldVo* StaticBuyGoldPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticBuyGoldVo& r) { return r.time == id; });
}
