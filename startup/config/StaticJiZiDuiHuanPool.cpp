#include "startup/config/StaticJiZiDuiHuanPool.h"

#include "startup/config/TableLookup.h"

StaticJiZiDuiHuanVo::StaticJiZiDuiHuanVo(const TableCells& c) {
    id = c.Int(0);
    auto piece = [&](size_t col, int32_t& itemId, int32_t& num) {
        CellParts p = c.Bar(col);
        itemId = p.NextInt();
        num = p.NextInt();
    };
    piece(1, ziyiid, ziyinum);
    piece(2, zierid, ziernum);
    piece(3, zisanid, zisannum);
    piece(4, zisiid, zisinum);
    reward = c.Text(5);
    limitTime = c.Int(6);
}

const StaticJiZiDuiHuanVo* StaticJiZiDuiHuanPool::GetStaticDataVo(int32_t key) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticJiZiDuiHuanVo& r) { return r.id == key; });
}
