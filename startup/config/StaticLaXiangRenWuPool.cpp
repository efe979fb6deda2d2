#include "startup/config/StaticLaXiangRenWuPool.h"

#include "startup/config/TableLookup.h"

StaticLaXiangRenWuVo::StaticLaXiangRenWuVo(const TableCells& c) {
    id = c.Int(0);
    {
        CellParts p = c.Bar(1);
        tiaojian = p.NextInt();
        maxNum = p.NextInt();
    }
    drop = TableCells::TextListOf(c.At(2), '#', true);
    desc = c.Text(3);
    icon = c.Text(4);
}

const StaticLaXiangRenWuVo* StaticLaXiangRenWuPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticLaXiangRenWuVo& r) { return r.id == id; });
}
