/*
 * Reads VIP rows and finds them by level or by recharge total.
 */
#include "startup/config/StaticVipPool.h"

#include "startup/config/TableLookup.h"

StaticVipVo::StaticVipVo(const TableCells& c) {
    level = c.Int(0);
    rmb = c.Int(1);
    reward = c.Text(2);
    tiliTimes = c.Int(3);
    goldTimes = c.Int(4);
    friendMax = c.Int(5);
    mijingTimes = c.Int(6);
    jjcTimes = c.Int(7);
    zhanlingTimes = c.Int(8);
    chengciTimes = c.Int(9);
    desc = c.Text(10);
}

const StaticVipVo* StaticVipPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticVipVo& r) { return r.level == id; });
}

const StaticVipVo* StaticVipPool::GetVipLevel(int32_t rmb) const {
    // Expects rows in rising rmb order: with thresholds 10, 50 and 100, a total of 60 gives the
    // row of 50. An out-of-order row at the end could win with a lower threshold.
    return TableLookup::LastMatch(datapool, [&](const StaticVipVo& r) { return r.rmb <= rmb; });
}
