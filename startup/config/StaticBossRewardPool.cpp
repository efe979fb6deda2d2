/*
 * Reads rank rewards from three columns and finds one by id and rank together, since one id may
 * have several ranks.
 */
#include "startup/config/StaticBossRewardPool.h"

#include "startup/config/TableLookup.h"

StaticBossRewardVo::StaticBossRewardVo(const TableCells& c) {
    id = c.Int(0);
    rank = c.Int(1);
    reward = c.Text(2);
}

const StaticBossRewardVo* StaticBossRewardPool::GetStaticDataVo(int32_t id, int32_t rank) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticBossRewardVo& r) { return r.id == id && r.rank == rank; });
}
