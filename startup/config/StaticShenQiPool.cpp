/*
 * Builds one artifact per line and finds it by templateId.
 */
#include "startup/config/StaticShenQiPool.h"

#include "startup/config/TableLookup.h"

StaticShenQiVo::StaticShenQiVo(const TableCells& c) {
    templateId = c.Int(0);
    skillId = c.Int(1);
    name = c.Text(2);
    desc = c.Text(3);
    icon = c.Text(4);
    jihuoCost = c.Int(5);
    // Task ids are separated by "#". Both 6s here are the same column number, so they must change
    // together.
    task = TableCells::IntListOf(c.At(6), '#', 6);
    shuaxinCost = c.Int(7);
    desc2 = c.Text(8);
}

const StaticShenQiVo* StaticShenQiPool::GetStaticDataVo(int32_t templateId) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticShenQiVo& r) { return r.templateId == templateId; });
}
