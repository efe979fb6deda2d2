/*
 * Reads the required level of each upgrade part from two columns and looks it up by part id.
 */
#include "startup/config/StaticFeiJiZhuanShenPool.h"

#include "startup/config/TableLookup.h"

StaticFeiJiZhuanShenVo::StaticFeiJiZhuanShenVo(const TableCells& c) {
    id = c.Int(0);
    level = c.Int(1);
}

const StaticFeiJiZhuanShenVo* StaticFeiJiZhuanShenPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticFeiJiZhuanShenVo& r) { return r.id == id; });
}
