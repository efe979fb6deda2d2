/*
 * Fills star records from seven cells in column order and finds them by starId.
 */
#include "startup/config/StaticStarPool.h"

#include "startup/config/TableLookup.h"

StaticStarVo::StaticStarVo(const TableCells& c) {
    starId = c.Int(0);
    attributeType = c.Int(1);
    param = c.Int(2);
    color = c.Int(3);
    rate = c.Int(4);
    icon = c.Text(5);
    // The only cell read as a fraction.
    scale = c.Float(6);
}

const StaticStarVo* StaticStarPool::GetStaticDataVo(int32_t starId) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticStarVo& r) { return r.starId == starId; });
}
