/*
 * Reads rows of id, level and reward text and finds them by id.
 */
#include "startup/config/StaticXinShouJingYanPool.h"

#include "startup/config/TableLookup.h"

StaticXinShouJingYanVo::StaticXinShouJingYanVo(const TableCells& c) {
    id = c.Int(0);
    level = c.Int(1);
    reward = c.Text(2);
}

const StaticXinShouJingYanVo* StaticXinShouJingYanPool::GetStaticDataVo(int32_t id) const {
    // The key is id; a role level must not be passed here.
    return TableLookup::FirstMatch(datapool, [&](const StaticXinShouJingYanVo& r) { return r.id == id; });
}
