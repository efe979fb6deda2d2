/*
 * Reads a hero's color and shown odds from a row and gathers all rows of one color in a list.
 */
#include "startup/config/StaticBoxShowPool.h"

#include "startup/config/TableLookup.h"

StaticBoxShowVo::StaticBoxShowVo(const TableCells& c) {
    id = c.Int(0);
    color = c.Int(1);
    rate = c.Text(2);
}

std::vector<const StaticBoxShowVo*> StaticBoxShowPool::GetStaticDataVo(int32_t color) const {
    return TableLookup::AllMatches(datapool, [&](const StaticBoxShowVo& r) { return r.color == color; });
}
