/*
 * Reads the distance boxes and tells which ones a distance has reached, which one sits at an exact
 * distance and where the next one lies.
 */
#include "startup/config/StaticFeiJiBoxPool.h"

#include "startup/config/TableLookup.h"

StaticFeiJiBoxVo::StaticFeiJiBoxVo(const TableCells& c) {
    distance = c.Int(0);
    gold = c.Int(1);
    speed = c.Int(2);
    reward = c.Text(3);
    fuel = c.Int(4);
    initSpeed = c.Int(5);
    desc = c.Text(6);
}

std::vector<const StaticFeiJiBoxVo*> StaticFeiJiBoxPool::GetStaticDataVo(float distance) const {
    return TableLookup::AllMatches(datapool,
                                   [&](const StaticFeiJiBoxVo& r) { return static_cast<float>(r.distance) <= distance; });
}

const StaticFeiJiBoxVo* StaticFeiJiBoxPool::GetStaticDataVoByDis(int32_t distance) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticFeiJiBoxVo& r) { return r.distance == distance; });
}

float StaticFeiJiBoxPool::GetMaxDis(float distance) const {
    // The test is strict: with boxes at 500 and 1000, a distance of 500 gives 1000, and 1000 gives
    // 40000. Rows must ascend for the first match to be the nearest box.
    return TableLookup::FirstMatchOrValue(
        datapool, [&](const StaticFeiJiBoxVo& r) { return static_cast<float>(r.distance) > distance; },
        [](const StaticFeiJiBoxVo& r) { return static_cast<float>(r.distance); }, 40000.0f);
}
