#include "startup/config/StaticActive15Pool.h"

#include "startup/config/TableLookup.h"

StaticActive15Vo::StaticActive15Vo(const TableCells& c) {
    id = c.Int(0);
    activeType = c.Int(1);
    {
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

const StaticActive15Vo* StaticActive15Pool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticActive15Vo& r) { return r.id == id; });
}

std::vector<const StaticActive15Vo*> StaticActive15Pool::GetStaticDataArrayByDay(int32_t day) const {
    return TableLookup::AllMatches(datapool, [&](const StaticActive15Vo& r) { return r.openDay == day && r.activeType != 21; });
}

std::vector<const StaticActive15Vo*> StaticActive15Pool::GetStaticDataArrayByType(int32_t type) const {
    return TableLookup::AllMatches(datapool, [&](const StaticActive15Vo& r) { return r.activeType == type; });
}
