/*
 * Reads a ranking place and its bonus percent from a row and finds the row by exact rank, without
 * range matching.
 */
#include "startup/config/StaticBossBattleRewardPool.h"

#include "startup/config/TableLookup.h"

StaticBossBattleRewardVo::StaticBossBattleRewardVo(const TableCells& c) {
    rank = c.Int(0);
    addPercent = c.Int(1);
}

const StaticBossBattleRewardVo* StaticBossBattleRewardPool::GetStaticDataVo(int32_t rank) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticBossBattleRewardVo& r) { return r.rank == rank; });
}
