/*
 * Loads decorations from table cells and finds one by id or gathers a whole theme.
 */
#include "startup/config/StaticJiaYuanZhuangBanPool.h"

#include "startup/config/TableLookup.h"

StaticJiaYuanZhuangBanVo::StaticJiaYuanZhuangBanVo(const TableCells& c) {
    id = c.Int(0);
    price = c.Int(1);
    icon = c.Text(2);
    part = c.Int(3);
    layer = c.Int(4);
    theme = c.Int(5);
    desc = c.Text(6);
    eft = c.Text(7);
    // One cell holds both sizes, so later columns are numbered one lower than the field order
    // suggests.
    c.IntPair(8, width, height);
    // The last three columns are optional; without them jiajuType stays 1, itemTime 0 and itemDesc
    // empty.
    if (c.Has(9)) jiajuType = c.Int(9);
    if (c.Has(10)) itemTime = c.Int(10);
    if (c.Has(11)) itemDesc = c.Text(11);
}

const StaticJiaYuanZhuangBanVo* StaticJiaYuanZhuangBanPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticJiaYuanZhuangBanVo& r) { return r.id == id; });
}

std::vector<const StaticJiaYuanZhuangBanVo*> StaticJiaYuanZhuangBanPool::GetStaticDataVoByTheme(int32_t theme) const {
    return TableLookup::AllMatches(datapool, [&](const StaticJiaYuanZhuangBanVo& r) { return r.theme == theme; });
}
