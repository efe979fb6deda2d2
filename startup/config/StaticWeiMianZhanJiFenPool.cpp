/*
 * Reads three reward cells and keeps a pointer to the first row.
 */
#include "startup/config/StaticWeiMianZhanJiFenPool.h"

StaticWeiMianZhanJiFenVo::StaticWeiMianZhanJiFenVo(const TableCells& c) {
    dailyReward1 = c.Text(8);
    dailyReward3 = c.Text(9);
    dailyReward5 = c.Text(10);
}

void StaticWeiMianZhanJiFenPool::AddData(const std::vector<std::string_view>& lineArray) {
    StaticRowPool::AddData(lineArray);
    // Set again after each load, because adding rows may move the ones already stored.
    vo = datapool.empty() ? nullptr : &datapool.front();
}
