/*
 * Reads chat emotes from table rows and finds them by id, by chatString or by type. The first two
 * lookups give one row, the type lookup a list that is empty when nothing fits.
 */
#include "startup/config/StaticBiaoQingPool.h"

#include "startup/config/TableLookup.h"

StaticBiaoQingVo::StaticBiaoQingVo(const TableCells& c) {
    id = c.Int(0);
    chatString = c.Text(1);
    type = c.Int(2);
    free = c.Flag1(3);
    icon = c.Text(4);
    // Where Has finds no value, width and height keep their default of 0.
    if (c.Has(5)) width = c.Int(5);
    if (c.Has(6)) height = c.Int(6);
}

const StaticBiaoQingVo* StaticBiaoQingPool::GetStaticDataVoById(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticBiaoQingVo& r) { return r.id == id; });
}

const StaticBiaoQingVo* StaticBiaoQingPool::GetStaticDataVoByChatString(const std::string& chatString) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticBiaoQingVo& r) { return r.chatString == chatString; });
}

std::vector<const StaticBiaoQingVo*> StaticBiaoQingPool::GetStaticDataVoByType(int32_t type) const {
    return TableLookup::AllMatches(datapool, [&](const StaticBiaoQingVo& r) { return r.type == type; });
}
