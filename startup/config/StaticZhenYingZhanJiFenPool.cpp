/*
 * Decodes a fourteen-cell settings row and, after each load, points vo at the first row of the
 * pool.
 */
#include "startup/config/StaticZhenYingZhanJiFenPool.h"

StaticZhenYingZhanJiFenVo::StaticZhenYingZhanJiFenVo(const TableCells& c) {
    battleJiFen = c.Int(0);
    winJiFen = c.Int(1);
    lianShengJiFen = c.Int(2);
    zhuGongJiFen = c.Int(3);
    zhuGongLianShengJiFen = c.Int(4);
    zhongJieLianShengXiShu = c.Int(5);
    luXianWinReward = c.Text(6);
    luXianLoseReward = c.Text(7);
    huiZhanWinReward = c.Text(8);
    huiZhanLoseReward = c.Text(9);
    jueZhanJiFen = c.Int(10);
    jueZhanJiFenXiShu = c.Int(11);
    jueZhanWinReward = c.Text(12);
    jueZhanLoseReward = c.Text(13);
}

void StaticZhenYingZhanJiFenPool::AddData(const std::vector<std::string_view>& lineArray) {
    StaticRowPool::AddData(lineArray);
    // Taken only after the base class has loaded the rows, so the pointer refers to the pool as it
    // now stands; with no rows it is null.
    vo = datapool.empty() ? nullptr : &datapool.front();
}
