/*
 * Reads each region with its "#"-joined cities and finds a region by exact name.
 */
#include "startup/config/StaticCitySetPool.h"

#include "startup/config/TableLookup.h"

StaticCitySetVo::StaticCitySetVo(const TableCells& c) {
    name1 = c.Text(0);
    name2 = TableCells::TextListOf(c.At(1), '#', true);
}

const StaticCitySetVo* StaticCitySetPool::GetStaticDataVo(const std::string& name1) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticCitySetVo& r) { return r.name1 == name1; });
}

void StaticCitySetPool::AddData(const std::vector<std::string_view>& lineArray) {
    ForEachRow(lineArray, [this](const TableCells& cells) {
        datapool.emplace_back(cells);
        // Pushed after the row is built, so an index in cityname1 matches the same index in
        // datapool.
        cityname1.push_back(datapool.back().name1);
    });
}
