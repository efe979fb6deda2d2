/*
 * Builds skin rows whose column 3 holds a list of bonuses, each parsed by FeiJiAttributeVo, and
 * finds a skin by id.
 */
#include "startup/config/StaticFeiJiPiFuPool.h"

#include "startup/config/TableLookup.h"

FeiJiAttributeVo::FeiJiAttributeVo(std::string_view text, size_t column) {
    if (text.empty()) return;
    CellParts p(text, '|', column);
    att = p.NextInt();
    addType = p.NextInt();
    value = p.NextInt();
}

StaticFeiJiPiFuVo::StaticFeiJiPiFuVo(const TableCells& c) {
    id = c.Int(0);
    icon = c.Text(1);
    name = c.Text(2);
    TableCodec::SplitEach(c.At(3), '#', [&](std::string_view entry) {
        // Empty entries are skipped, since each would add a bonus of zeros; "1|0|50##2|1|5" gives
        // two bonuses.
        if (!entry.empty()) atts.emplace_back(entry, 3);
    });
    desc = c.Text(4);
}

const StaticFeiJiPiFuVo* StaticFeiJiPiFuPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticFeiJiPiFuVo& r) { return r.id == id; });
}
