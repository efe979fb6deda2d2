/*
 * Reads a level and its reward text from each row and finds rows by level.
 */
#include "startup/config/StaticTargetRewardPool.h"

#include "startup/config/TableLookup.h"

StaticTargetRewardVo::StaticTargetRewardVo(const TableCells& c) {
    level = c.Int(0);
    reward = c.Text(1);
}

const StaticTargetRewardVo* StaticTargetRewardPool::GetStaticDataVo(int32_t level) const {
    // Needs an exact level; one lying between two targets matches neither.
    return TableLookup::FirstMatch(datapool, [&](const StaticTargetRewardVo& r) { return r.level == level; });
}
