/*
 * Builds city records, taking one number out of the drop cell, and finds them by id.
 */
#include "startup/config/StaticTianXiaPool.h"

#include "startup/config/TableLookup.h"

StaticTianXiaVo::StaticTianXiaVo(const TableCells& c) {
    id = c.Int(0);
    cityName = c.Text(1);
    x = c.Int(11);
    y = c.Int(12);
    zlAdd = c.Int(13);
    level = c.Int(14);
    zdlLimit = c.Int(15);
    battleDrop = c.Text(16);
    zlDrop = c.Text(17);
    // Cell 17 is read twice: whole into zlDrop, and here for its third part. Two Next calls skip
    // the parts before it, so "5|8|50" gives 50.
    CellParts p = c.Bar(17);
    p.Next();
    p.Next();
    zlYingBi = p.NextInt();
}

const StaticTianXiaVo* StaticTianXiaPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticTianXiaVo& r) { return r.id == id; });
}
