/*
 * Reads rows of four numbers and offers two separate keys into them, level and purchase count.
 */
#include "startup/config/StaticTianFuDianPool.h"

#include "startup/config/TableLookup.h"

StaticHeroTianFuDianVo::StaticHeroTianFuDianVo(const TableCells& c) {
    level = c.Int(0);
    maxNum = c.Int(1);
    buyTimes = c.Int(2);
    gold = c.Int(3);
}

const StaticHeroTianFuDianVo* StaticTianFuDianPool::GetStaticDataVo(int32_t level) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticHeroTianFuDianVo& r) { return r.level == level; });
}

const StaticHeroTianFuDianVo* StaticTianFuDianPool::getStaticDataPriceVo(int32_t buyTimes) const {
    // Compares the count exactly, so a count beyond the last listed one does not fall back to the
    // highest price.
    return TableLookup::FirstMatch(datapool, [&](const StaticHeroTianFuDianVo& r) { return r.buyTimes == buyTimes; });
}
