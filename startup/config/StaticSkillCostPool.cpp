/*
 * Reads rows of three numbers and finds a price by id and level together.
 */
#include "startup/config/StaticSkillCostPool.h"

#include "startup/config/TableLookup.h"

StaticSkillCostVo::StaticSkillCostVo(const TableCells& c) {
    id = c.Int(0);
    level = c.Int(1);
    price = c.Int(2);
}

const StaticSkillCostVo* StaticSkillCostPool::GetStaticDataVo(int32_t id, int32_t level) const {
    // A result may belong to another id or level, so compare both fields where an exact hit
    // matters.
    return TableLookup::FirstMatchOrLastRow(datapool,
                                            [&](const StaticSkillCostVo& r) { return r.id == id && r.level == level; });
}
