/*
 * Loads arena tiers from table cells and finds them by points or by group.
 */
#include "startup/config/StaticJjcPool.h"

#include "startup/config/TableLookup.h"

StaticJjcVo::StaticJjcVo(const TableCells& c) {
    startJiFen = c.Int(0);
    endJiFen = c.Int(1);
    winJiFen = c.Int(2);
    winReward = c.Text(3);
    rcReward = c.Text(4);
    sjReward = c.Text(5);
    duanwei = c.Text(6);
    duanweiLevel = c.Int(7);
    icon = c.Text(8);
}

// With tiers 0 to 99 and 100 to 199, 99 gives the first and 250 falls back to the last row.
const StaticJjcVo* StaticJjcPool::GetStaticDataVo(int32_t jifen) const {
    return TableLookup::FirstMatchOrLastRow(
        datapool, [&](const StaticJjcVo& r) { return r.startJiFen <= jifen && r.endJiFen >= jifen; });
}

std::vector<const StaticJjcVo*> StaticJjcPool::GetStaticDataVoByLevel(int32_t level) const {
    std::vector<const StaticJjcVo*> out;
    // Walking backwards sets the result order; &*it is the address of the row itself.
    for (auto it = datapool.rbegin(); it != datapool.rend(); ++it)
        if (it->duanweiLevel == level) out.push_back(&*it);
    return out;
}
