/*
 * Reads a level and its point cost from a row's first two cells; the lookup compares its id
 * argument with level.
 */
#include "startup/config/StaticEquipJianDingPool.h"

#include "startup/config/TableLookup.h"

StaticEquipJianDingVo::StaticEquipJianDingVo(const TableCells& c) {
    level = c.Int(0);
    ronglianzhi = c.Int(1);
}

const StaticEquipJianDingVo* StaticEquipJianDingPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticEquipJianDingVo& r) { return r.level == id; });
}
