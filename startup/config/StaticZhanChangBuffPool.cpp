/*
 * Decodes a buff row, whose second cell packs attributes as number pairs, and finds rows by id.
 */
#include "startup/config/StaticZhanChangBuffPool.h"

#include "startup/config/TableLookup.h"

StaticZhanChangBuffVo::StaticZhanChangBuffVo(const TableCells& c) {
    id = c.Int(0);
    // The cell 1|50#2|30 gives two attributes: attLogic 1 with attValue 50, then 2 with 30.
    TableCodec::SplitEach(c.At(1), '#', [&](std::string_view item) {
        CellParts p(item, '|', 1);
        AttributeVo att;
        att.attLogic = p.NextInt();
        att.attValue = p.NextInt();
        atts.push_back(att);
    });
    name = c.Text(2);
    desc = c.Text(3);
    icon = c.Text(4);
    iconDi = c.Text(5);
    iconDi2 = c.Text(6);
}

const StaticZhanChangBuffVo* StaticZhanChangBuffPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticZhanChangBuffVo& r) { return r.id == id; });
}
