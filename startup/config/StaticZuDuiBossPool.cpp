/*
 * Decodes a six-cell boss row ending in one attribute, and looks it up by id.
 */
#include "startup/config/StaticZuDuiBossPool.h"

#include "startup/config/TableLookup.h"

StaticZuDuiBossVo::StaticZuDuiBossVo(const TableCells& c) {
    id = c.Int(0);
    templateId = c.Int(1);
    hp = c.Int(2);
    drop = c.Text(3);
    equipDropNum = c.Int(4);
    CellParts p = c.Bar(5);
    // Read into a local first: C++ leaves the order of arguments open, and both calls advance p.
    int32_t type = p.NextInt();
    att.ParseValue(type, p.NextFloat());
}

const StaticZuDuiBossVo* StaticZuDuiBossPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticZuDuiBossVo& r) { return r.id == id; });
}
