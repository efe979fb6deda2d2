/*
 * Reads an artifact slot's values and costs per level, and turns one of the values into display
 * text by attribute type.
 */
#include "startup/config/StaticShenQiLevelPool.h"

#include <cstdio>
#include "startup/config/TableLookup.h"

StaticShenQiLevelVo::StaticShenQiLevelVo(const TableCells& c) {
    level = c.Int(0);
    addExp = c.Int(1);
    shengming = c.Int(2);
    wugong = c.Int(3);
    fagong = c.Int(4);
    wufang = c.Int(5);
    fafang = c.Int(6);
    kangbao = c.Float(7);
    costSuiPian = c.Int(8);
    costJiBan = c.Int(9);
    color = c.Int(10);
}

std::string StaticShenQiLevelVo::GetAttByType(int32_t type) const {
    switch (type) {
    case 6: return std::to_string(shengming);
    case 9: return std::to_string(fagong);
    case 11: return std::to_string(wufang);
    case 35: return std::to_string(wugong);
    case 36: return std::to_string(fafang);
    // kangbao is the one float among the values and the one shown with a percent sign.
    case 37: {
        char text[32];
        // %.7g drops trailing zeros and %% prints the sign, so 12.5 becomes "12.5%". Seven digits
        // with sign and exponent fit well within 32 bytes.
        std::snprintf(text, sizeof text, "%.7g%%", double(kangbao));
        return text;
    }
    default: return "";
    }
}

const StaticShenQiLevelVo* StaticShenQiLevelPool::GetStaticDataVo(int32_t level) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticShenQiLevelVo& r) { return r.level == level; });
}
