#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// The reward of one day of the weekly sign-in.
struct StaticZhouQianDaoVo {
    int32_t day = 0;
    std::string reward;

    StaticZhouQianDaoVo() = default;
    explicit StaticZhouQianDaoVo(const TableCells& cells);
};

class StaticZhouQianDaoPool : public StaticRowPool<StaticZhouQianDaoVo> {
public:
    const StaticZhouQianDaoVo* GetStaticDataVo(int32_t day) const;
};
