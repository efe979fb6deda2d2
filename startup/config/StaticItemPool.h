/*
 * Keeps item templates whose reward is held as raw text, as a list of entries and, for a lone
 * entry, as numbers.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>
#include <vector>

// One item template.
struct StaticItemVo {
    int32_t recordId = 0;
    int32_t subType = 0;
    std::string itemReward;
    std::vector<std::string> rewards;
    // These three stay 0 when rewards holds several entries, so read rewards in that case.
    int32_t itemType = 0;
    int32_t itemId = 0;
    int32_t itemValue = 0;
    int32_t useLevel = 0;
    std::string name;
    std::string desc;
    std::string icon;
    int32_t sellPrice = 0;
    bool canUse = false;
    bool canSell = false;
    int32_t needItem = 0;
    // The 1 survives only in a default-constructed row; the cell constructor overwrites it.
    int32_t color = 1;
    bool canLianZhi = false;
    int32_t lianzhiNum = 0;
    int32_t lianzhiExp = 0;

    StaticItemVo() = default;
    explicit StaticItemVo(const TableCells& cells);
};

class StaticItemPool : public StaticRowPool<StaticItemVo> {
public:
    const StaticItemVo* GetStaticDataVo(int32_t id) const;
};
