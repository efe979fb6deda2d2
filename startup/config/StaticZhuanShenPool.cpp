/*
 * Decodes an eleven-cell row, including a list of task ids and a packed experience pair, and finds
 * rows by id.
 */
#include "startup/config/StaticZhuanShenPool.h"

#include "startup/config/TableLookup.h"

StaticZhuanShenVo::StaticZhuanShenVo(const TableCells& c) {
    id = c.Int(0);
    level = c.Int(1);
    openLevel = c.Int(2);
    taskIds = TableCells::IntListOf(c.At(3), '#', 3);
    bossId = c.Int(4);
    lianxuNum = c.Int(5);
    shuxing = c.Int(6);
    speed = c.Int(7);
    // This pair is split by a hash, not a bar: 80#50 sets expLevel 80 and expBuff 50.
    CellParts exp(c.At(8), '#', 8);
    expLevel = exp.NextInt();
    expBuff = exp.NextInt();
    desc = TableCodec::HashToCrLf(c.At(9));
    startLevel = c.Int(10);
}

const StaticZhuanShenVo* StaticZhuanShenPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticZhuanShenVo& r) { return r.id == id; });
}
