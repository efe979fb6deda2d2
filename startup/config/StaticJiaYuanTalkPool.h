#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>
#include <vector>

// A conversation of two resident heroes; even lines are the first hero's, odd lines the second's.
struct StaticJiaYuanTalkVo {
    int32_t id = 0;
    int32_t heroid1 = 0;
    int32_t heroid2 = 0;
    std::vector<std::string> talks;

    StaticJiaYuanTalkVo() = default;
    explicit StaticJiaYuanTalkVo(const TableCells& cells);
};

class StaticJiaYuanTalkPool : public StaticRowPool<StaticJiaYuanTalkVo> {
public:
    // Every conversation of the two heroes in that order.
    std::vector<const StaticJiaYuanTalkVo*> GetStaticDataVo(int32_t heroid1, int32_t heroid2) const;
};
