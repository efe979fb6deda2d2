/*
 * Loads two-hero conversations and finds them by the pair.
 */
#include "startup/config/StaticJiaYuanTalkPool.h"

#include "startup/config/TableLookup.h"

StaticJiaYuanTalkVo::StaticJiaYuanTalkVo(const TableCells& c) {
    id = c.Int(0);
    heroid1 = c.Int(1);
    heroid2 = c.Int(2);
    talks = TableCells::TextListOf(c.At(3), '|', false);
}

// Order matters: asking for (3, 7) does not return a row stored as (7, 3), since each id is
// compared with its own column.
std::vector<const StaticJiaYuanTalkVo*> StaticJiaYuanTalkPool::GetStaticDataVo(int32_t heroid1, int32_t heroid2) const {
    return TableLookup::AllMatches(
        datapool, [&](const StaticJiaYuanTalkVo& r) { return r.heroid1 == heroid1 && r.heroid2 == heroid2; });
}
