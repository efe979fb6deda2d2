#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// The aeroplane sign-in reward of one day of one week.
struct StaticFeiJiQianDaoVo {
    int32_t week = 0;
    int32_t day = 0;
    std::string reward;  // "type|id|count"

    StaticFeiJiQianDaoVo() = default;
    explicit StaticFeiJiQianDaoVo(const TableCells& cells);
};

class StaticFeiJiQianDaoPool : public StaticRowPool<StaticFeiJiQianDaoVo> {
public:
    const StaticFeiJiQianDaoVo* GetStaticDataVo(int32_t week, int32_t day) const;
};
