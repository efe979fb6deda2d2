/*
 * Reads a rank and its fractional bonus from columns 0 and 1, and looks the row up by rank.
 */
#include "startup/config/StaticLeYuanPool.h"

#include "startup/config/TableLookup.h"

StaticLeYuanVo::StaticLeYuanVo(const TableCells& c) {
    jie = c.Int(0);
    add = c.Float(1);
}

const StaticLeYuanVo* StaticLeYuanPool::GetStaticDataVo(int32_t jie) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticLeYuanVo& r) { return r.jie == jie; });
}
