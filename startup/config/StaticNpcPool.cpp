/*
 * Reads an NPC from seven columns; GetStaticDataVo compares its id with templeteId, the value of
 * column 0, and not with systemId.
 */
#include "startup/config/StaticNpcPool.h"

#include "startup/config/TableLookup.h"

StaticNpcVo::StaticNpcVo(const TableCells& c) {
    templeteId = c.Int(0);
    heroName = c.Text(1);
    resName = c.Text(2);
    animateName = c.Text(3);
    px = c.Int(4);
    dialog = c.Text(5);
    systemId = c.Int(6);
}

const StaticNpcVo* StaticNpcPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticNpcVo& r) { return r.templeteId == id; });
}
