/*
 * Reads a group-battle row from four columns, keeping the reward as unsplit text, and finds a row
 * by id.
 */
#include "startup/config/StaticGroupBattleConfigPool.h"

#include "startup/config/TableLookup.h"

StaticGroupBattleConfigVo::StaticGroupBattleConfigVo(const TableCells& c) {
    id = c.Int(0);
    desc = c.Text(1);
    param1 = c.Int(2);
    reward = c.Text(3);
}

const StaticGroupBattleConfigVo* StaticGroupBattleConfigPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticGroupBattleConfigVo& r) { return r.id == id; });
}
