/*
 * Loads grid tiles from table cells and gathers those of one stage.
 */
#include "startup/config/StaticJiaYuanMapPool.h"

#include "startup/config/TableLookup.h"

StaticJiaYuanMapVo::StaticJiaYuanMapVo(const TableCells& c) {
    type = c.Int(0);
    x = c.Int(1);
    y = c.Int(2);
    state = c.Int(3);
    kuojianLevel = c.Int(4);
}

// The pointers refer to the pool's rows, so they must not outlive them.
std::vector<const StaticJiaYuanMapVo*> StaticJiaYuanMapPool::GetStaticDataVosByType(int32_t type) const {
    return TableLookup::AllMatches(datapool, [&](const StaticJiaYuanMapVo& r) { return r.type == type; });
}
