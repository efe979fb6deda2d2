/*
 * Decodes an eleven-cell task row by fixed position and finds it by id.
 */
#include "startup/config/StaticZuDuiTaskPool.h"

#include "startup/config/TableLookup.h"

StaticZuDuiTaskVo::StaticZuDuiTaskVo(const TableCells& c) {
    id = c.Int(0);
    name = c.Text(1);
    tm = c.Long(2);
    // The damage columns are not adjacent: this one is cell 3, the other five are cells 6 to 10,
    // after drop and icon.
    damage = c.Int(3);
    drop = c.Text(4);
    icon = c.Text(5);
    sssDamage = c.Int(6);
    ssDamage = c.Int(7);
    sDamage = c.Int(8);
    typeDamage = c.Int(9);
    otherDamage = c.Int(10);
}

const StaticZuDuiTaskVo* StaticZuDuiTaskPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticZuDuiTaskVo& r) { return r.id == id; });
}
