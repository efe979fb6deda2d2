/*
 * Reads a chapter's reward, name and description from four columns and returns the first row that
 * has the given id.
 */
#include "startup/config/StaticChapterRewardPool.h"

#include "startup/config/TableLookup.h"

StaticChaperRewardVo::StaticChaperRewardVo(const TableCells& c) {
    id = c.Int(0);
    reward = c.Text(1);
    name = c.Text(2);
    desc = c.Text(3);
}

const StaticChaperRewardVo* StaticChapterRewardPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticChaperRewardVo& r) { return r.id == id; });
}
