/*
 * Loads the solo lines of heroes from two-column rows, leaving the text unsplit, and finds a row
 * by hero id.
 */
#include "startup/config/StaticJiaYuanTalkSelfPool.h"

#include "startup/config/TableLookup.h"

StaticJiaYuanTalkSelfVo::StaticJiaYuanTalkSelfVo(const TableCells& c) {
    heroid = c.Int(0);
    talks = c.Text(1);
}

const StaticJiaYuanTalkSelfVo* StaticJiaYuanTalkSelfPool::GetStaticDataVo(int32_t heroid) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticJiaYuanTalkSelfVo& r) { return r.heroid == heroid; });
}
