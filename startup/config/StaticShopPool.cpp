/*
 * Loads shop offers, finds one by recordId through a hash index that GetStaticDataVo extends on
 * demand, and lists a shop's offers for the current reincarnation count.
 */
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
    // 13 cells are needed to reach column 12; shorter rows keep 0.
    if (c.Count() >= 13) zhuanshen = c.Int(12);
    if (c.Count() >= 14) costValue3 = c.Int(13);
}

const StaticShopVo* StaticShopPool::GetStaticDataVo(int32_t id) const {
    // Fewer rows than were indexed means stored positions are stale, so the index starts over.
    if (indexed_ > datapool.size()) {
        byId_.clear();
        indexed_ = 0;
    }
    // Adds the rows new since the last call; try_emplace keeps the first position of a repeated
    // recordId.
    for (; indexed_ < datapool.size(); ++indexed_) byId_.try_emplace(datapool[indexed_].recordId, indexed_);
    // datapool is public, so the position is checked against the row itself; a mismatch falls
    // through to the scan.
    if (auto it = byId_.find(id); it != byId_.end() && it->second < datapool.size() && datapool[it->second].recordId == id)
        return &datapool[it->second];
    return TableLookup::FirstMatch(datapool, [&](const StaticShopVo& r) { return r.recordId == id; });
}

std::vector<const StaticShopVo*> StaticShopPool::GetStaticDataVoByType(int32_t type) const {
    const int32_t zhuanshen = ConfigGameState::ZhuanShen();
    return TableLookup::AllMatches(datapool,
                                   [&](const StaticShopVo& r) { return r.shopId == type && r.zhuanshen == zhuanshen; });
}
