#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>
#include <vector>

// One tier of the ranked arena, covering an inclusive range of arena points.
struct StaticJjcVo {
    int32_t startJiFen = 0;
    int32_t endJiFen = 0;
    int32_t winJiFen = 0;
    std::string winReward;
    std::string rcReward;
    std::string sjReward;
    std::string duanwei;
    int32_t duanweiLevel = 0;
    std::string icon;

    StaticJjcVo() = default;
    explicit StaticJjcVo(const TableCells& cells);
};

class StaticJjcPool : public StaticRowPool<StaticJjcVo> {
public:
    // The tier holding the points; the last tier when none does (none only for an empty table).
    const StaticJjcVo* GetStaticDataVo(int32_t jifen) const;
    // The tiers of one group, last row first.
    std::vector<const StaticJjcVo*> GetStaticDataVoByLevel(int32_t level) const;
};
