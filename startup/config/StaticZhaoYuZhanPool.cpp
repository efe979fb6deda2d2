/*
 * Copies a level and two reward texts out of three cells; the id argument of the lookup is matched
 * against level.
 */
#include "startup/config/StaticZhaoYuZhanPool.h"

#include "startup/config/TableLookup.h"

StaticZhaoYuZhanVo::StaticZhaoYuZhanVo(const TableCells& c) {
    level = c.Int(0);
    battleReward = c.Text(1);
    starReward = c.Text(2);
}

const StaticZhaoYuZhanVo* StaticZhaoYuZhanPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticZhaoYuZhanVo& r) { return r.level == id; });
}
