/*
 * Converts a run distance into its gold reward.
 */
#include "startup/config/StaticFeiJiBattleRewardPool.h"

#include "startup/config/TableLookup.h"

StaticFeiJiBattleRewardVo::StaticFeiJiBattleRewardVo(const TableCells& c) {
    distance = static_cast<float>(c.Int(0));
    gold = c.Int(1);
}

int32_t StaticFeiJiBattleRewardPool::GetStaticDataVo(float distance) const {
    // With ascending rows at 100, 200 and 300, a distance of 250 picks the 200 row.
    auto* row = TableLookup::LastMatch(datapool, [&](const StaticFeiJiBattleRewardVo& r) { return r.distance <= distance; });
    return row ? row->gold : 0;
}
