/*
 * Reads achievement steps from seven cells and finds either one step by id or the steps that share
 * an attribute kind.
 */
#include "startup/config/StaticFeiJiChengJiuPool.h"

#include "startup/config/TableLookup.h"

StaticFeiJiChengJiuVo::StaticFeiJiChengJiuVo(const TableCells& c) {
    id = c.Int(0);
    att = c.Int(1);
    chengjiu = c.Int(2);
    add = c.Int(3);
    desc = c.Text(4);
    icon = c.Text(5);
    icon2 = c.Text(6);
}

const StaticFeiJiChengJiuVo* StaticFeiJiChengJiuPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticFeiJiChengJiuVo& r) { return r.id == id; });
}

std::vector<const StaticFeiJiChengJiuVo*> StaticFeiJiChengJiuPool::GetStaticDatas(int32_t att) const {
    // The points needed aren't compared here, so steps not yet reached are in the list too.
    return TableLookup::AllMatches(datapool, [&](const StaticFeiJiChengJiuVo& r) { return r.att == att; });
}
