/*
 * Reads a 7-day event task from its table row and finds tasks by id, day or type by scanning
 * datapool.
 */
#include "startup/config/StaticActive7Pool.h"

#include "startup/config/TableLookup.h"

StaticActive7Vo::StaticActive7Vo(const TableCells& c) {
    id = c.Int(0);
    activeType = c.Int(1);
    {
        // The cell holds two numbers taken in order: "3|10" gives param1 3 and targetNum 10.
        CellParts p = c.Bar(2);
        param1 = p.NextInt();
        targetNum = p.NextInt();
    }
    reward = c.Text(3);
    desc = c.Text(4);
    jifen = c.Int(5);
    icon = c.Text(6);
    openDay = c.Int(7);
}

const StaticActive7Vo* StaticActive7Pool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticActive7Vo& r) { return r.id == id; });
}

// Tasks of kind 21 are left out here but still come back from the type lookup.
std::vector<const StaticActive7Vo*> StaticActive7Pool::GetStaticDataArrayByDay(int32_t day) const {
    return TableLookup::AllMatches(datapool, [&](const StaticActive7Vo& r) { return r.openDay == day && r.activeType != 21; });
}

std::vector<const StaticActive7Vo*> StaticActive7Pool::GetStaticDataArrayByType(int32_t type) const {
    return TableLookup::AllMatches(datapool, [&](const StaticActive7Vo& r) { return r.activeType == type; });
}
