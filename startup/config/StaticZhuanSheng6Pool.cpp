/*
 * Reads five cells, one of them a hash-separated list of task ids, and looks a row up by
 * heroTempelateId.
 */
#include "startup/config/StaticZhuanSheng6Pool.h"

#include "startup/config/TableLookup.h"

StaticZhuanSheng6Vo::StaticZhuanSheng6Vo(const TableCells& c) {
    heroTempelateId = c.Int(0);
    taskIds = TableCells::IntListOf(c.At(1), '#', 1);
    // Read as 64 bits, so a cost above 2147483647 still fits.
    costJiBan = c.Long(2);
    costId = c.Int(3);
    add = c.Float(4);
}

const StaticZhuanSheng6Vo* StaticZhuanSheng6Pool::GetStaticDataVo(int32_t heroTempelateId) const {
    return TableLookup::FirstMatch(datapool,
                                   [&](const StaticZhuanSheng6Vo& r) { return r.heroTempelateId == heroTempelateId; });
}
