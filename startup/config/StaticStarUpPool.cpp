/*
 * Reads upgrade rows of four cells and finds one by its star number.
 */
#include "startup/config/StaticStarUpPool.h"

#include "startup/config/TableLookup.h"

StaticStarUpVo::StaticStarUpVo(const TableCells& c) {
    star = c.Int(0);
    needItem = c.Text(1);
    xiaoHao = c.Int(2);
    needLevel = c.Int(3);
}

const StaticStarUpVo* StaticStarUpPool::GetStaticDataVo(int32_t id) const {
    // The id argument is matched against star, the first cell.
    return TableLookup::FirstMatch(datapool, [&](const StaticStarUpVo& r) { return r.star == id; });
}
