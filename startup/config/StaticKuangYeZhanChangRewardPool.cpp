/*
 * Loads chest rewards from two-column rows and finds one by count.
 */
#include "startup/config/StaticKuangYeZhanChangRewardPool.h"

#include "startup/config/TableLookup.h"

StaticKuangYeZhanChangRewardVo::StaticKuangYeZhanChangRewardVo(const TableCells& c) {
    day = c.Int(0);
    reward = c.Text(1);
}

// Despite its name, id is compared with the day field.
const StaticKuangYeZhanChangRewardVo* StaticKuangYeZhanChangRewardPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticKuangYeZhanChangRewardVo& r) { return r.day == id; });
}
