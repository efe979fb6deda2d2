/*
 * Builds a guide step from thirteen cells and finds it by id.
 */
#include "startup/config/StaticFeiJiGuidePool.h"

#include "startup/config/TableLookup.h"

StaticFeiJiGuideVo::StaticFeiJiGuideVo(const TableCells& c) {
    id = c.Int(0);
    icon = c.Text(1);
    // Position and alpha values are read as floats, the hole's size as whole numbers; swapping
    // columns would mix the two formats.
    x = c.Float(2);
    y = c.Float(3);
    width = c.Int(4);
    height = c.Int(5);
    ifAuto = c.FlagTrue(6);
    anniuAlpha = c.Float(7);
    allAlpha = c.Float(8);
    anim = c.Text(9);
    desc = c.Text(10);
    fangxiang = c.Int(11);
    anchor = c.Text(12);
}

const StaticFeiJiGuideVo* StaticFeiJiGuidePool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticFeiJiGuideVo& r) { return r.id == id; });
}
