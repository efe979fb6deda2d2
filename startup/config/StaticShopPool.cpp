#include "startup/config/StaticShopPool.h"

#include "startup/config/ConfigGameState.h"
#include "startup/config/TableLookup.h"

StaticShopVo::StaticShopVo(const TableCells& c) {
    recordId = c.Int(0);
    shopId = c.Int(1);
    itemId = c.Int(2);
    itemType = c.Int(3);
    costType = c.Int(4);
    costValue = c.Int(5);
    maxNum = c.Int(6);
    shuaxin = c.Int(7);
    desc = c.Text(8);
    costType2 = c.Int(9);
    costValue2 = c.Int(10);
    if (c.Count() >= 13) zhuanshen = c.Int(12);
    if (c.Count() >= 14) costValue3 = c.Int(13);
}

const StaticShopVo* StaticShopPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticShopVo& r) { return r.recordId == id; });
}

std::vector<const StaticShopVo*> StaticShopPool::GetStaticDataVoByType(int32_t type) const {
    const int32_t zhuanshen = ConfigGameState::ZhuanShen();
    return TableLookup::AllMatches(datapool,
                                   [&](const StaticShopVo& r) { return r.shopId == type && r.zhuanshen == zhuanshen; });
}
