/*
 * Reads help entries and returns all those of one page, comparing the id argument with helpType,
 * not systemId.
 */
#include "startup/config/StaticHelpPool.h"

#include "startup/config/TableLookup.h"

StaticHelpVo::StaticHelpVo(const TableCells& c) {
    helpType = c.Int(0);
    systemId = c.Int(1);
    systemName = c.Text(2);
    desc = c.Text(3);
    icon = c.Text(4);
}

std::vector<const StaticHelpVo*> StaticHelpPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::AllMatches(datapool, [&](const StaticHelpVo& r) { return r.helpType == id; });
}
