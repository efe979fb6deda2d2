/*
 * Reads rank bands with their rewards and finds the band for a rank.
 */
#include "startup/config/StaticWeiMianZhanRankRewardPool.h"

#include "startup/config/TableLookup.h"

StaticWeiMianZhanRankRewardVo::StaticWeiMianZhanRankRewardVo(const TableCells& c) {
    rankStart = c.Int(0);
    rankEnd = c.Int(1);
    reward = c.Text(2);
}

const StaticWeiMianZhanRankRewardVo* StaticWeiMianZhanRankRewardPool::GetStaticDataVo(int32_t rank) const {
    // The two lambdas tell RangeMatch which fields hold the start and end of a band.
    return TableLookup::RangeMatch(
        datapool, [](const StaticWeiMianZhanRankRewardVo& r) { return r.rankStart; },
        [](const StaticWeiMianZhanRankRewardVo& r) { return r.rankEnd; }, rank);
}
