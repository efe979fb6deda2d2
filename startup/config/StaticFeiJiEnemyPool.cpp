/*
 * Builds an obstacle or scenery row from ten cells, with whole numbers for costs and gold but
 * floats for the two speeds, and finds it by id.
 */
#include "startup/config/StaticFeiJiEnemyPool.h"

#include "startup/config/TableLookup.h"

StaticFeiJiEnemyVo::StaticFeiJiEnemyVo(const TableCells& c) {
    id = c.Int(0);
    name = c.Text(1);
    fuelCost = c.Int(2);
    speedCost = c.Int(3);
    icon = c.Text(4);
    speed = c.Float(5);
    horizonSpeed = c.Float(6);
    anim = c.Text(7);
    gold = c.Int(8);
    ifTip = c.FlagTrue(9);
}

const StaticFeiJiEnemyVo* StaticFeiJiEnemyPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticFeiJiEnemyVo& r) { return r.id == id; });
}
