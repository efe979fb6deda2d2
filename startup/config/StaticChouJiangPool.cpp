/*
 * Reads a draw's huobiType, times and price beside its id, and finds the draw by that id.
 */
#include "startup/config/StaticChouJiangPool.h"

#include "startup/config/TableLookup.h"

StaticChouJiangVo::StaticChouJiangVo(const TableCells& c) {
    id = c.Int(0);
    huobiType = c.Int(1);
    times = c.Int(2);
    price = c.Int(3);
}

const StaticChouJiangVo* StaticChouJiangPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticChouJiangVo& r) { return r.id == id; });
}
