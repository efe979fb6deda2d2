/*
 * Reads tutorial steps and finds one by id.
 */
#include "startup/config/StaticGuidePool.h"

#include "startup/config/TableLookup.h"

StaticGuideVo::StaticGuideVo(const TableCells& c) {
    id = c.Int(0);
    // One cell fills both fields, so each later field has a column number one lower than its place
    // in the struct.
    c.IntPair(1, openType, openParam);
    system = c.Int(2);
    btnName = c.Text(3);
    guideType = c.Int(4);
    desc = c.Text(5);
    reward = c.Text(6);
    param = c.Int(7);
    goIndex = c.Int(8);
    px = c.Int(9);
    py = c.Int(10);
}

const StaticGuideVo* StaticGuidePool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticGuideVo& r) { return r.id == id; });
}
