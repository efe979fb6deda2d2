/*
 * Converts item rows from cells to typed templates, unpacking the reward cell on the way, and
 * finds a template by recordId.
 */
#include "startup/config/StaticItemPool.h"

#include "startup/config/TableLookup.h"

StaticItemVo::StaticItemVo(const TableCells& c) {
    recordId = c.Int(0);
    subType = c.Int(1);
    std::string_view reward = c.At(2);
    itemReward = std::string(reward);
    // The text "0|0" means no reward: rewards stays empty and the three numbers stay 0.
    if (reward != "0|0") {
        rewards = TableCells::TextListOf(reward, '#', false);
        // A lone entry is also split into numbers: "1|20|300" gives itemType 1, itemId 20 and
        // itemValue 300.
        if (rewards.size() == 1) {
            CellParts p(reward, '|', 2);
            itemType = p.NextInt();
            itemId = p.NextInt();
            itemValue = p.NextInt();
        }
    }
    useLevel = c.Int(3);
    name = c.Text(4);
    desc = c.Text(5);
    icon = c.Text(6);
    sellPrice = c.Int(7);
    canUse = c.IntIs1(8);
    canSell = c.IntIs1(9);
    needItem = c.Int(10);
    color = c.Int(11);
    canLianZhi = c.IntIs1(12);
    lianzhiNum = c.Int(13);
    lianzhiExp = c.Int(14);
}

const StaticItemVo* StaticItemPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticItemVo& r) { return r.recordId == id; });
}
