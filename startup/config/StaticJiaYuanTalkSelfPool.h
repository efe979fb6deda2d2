#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// The lines a resident hero says alone, "|"-joined; split when used.
struct StaticJiaYuanTalkSelfVo {
    int32_t heroid = 0;
    std::string talks;

    StaticJiaYuanTalkSelfVo() = default;
    explicit StaticJiaYuanTalkSelfVo(const TableCells& cells);
};

class StaticJiaYuanTalkSelfPool : public StaticRowPool<StaticJiaYuanTalkSelfVo> {
public:
    const StaticJiaYuanTalkSelfVo* GetStaticDataVo(int32_t heroid) const;
};
