/*
 * Turns one table row into a catalogue entry by fixed column, 0 to 5, and finds an entry by
 * scanning the pool for its id.
 */
#include "startup/config/StaticEnemyInfoPool.h"

#include "startup/config/TableLookup.h"

StaticEnemyInfoVo::StaticEnemyInfoVo(const TableCells& c) {
    id = c.Int(0);
    name = c.Text(1);
    icon = c.Text(2);
    skillIcon = c.Text(3);
    skillName = c.Text(4);
    skillDesc = c.Text(5);
}

const StaticEnemyInfoVo* StaticEnemyInfoPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticEnemyInfoVo& r) { return r.id == id; });
}
