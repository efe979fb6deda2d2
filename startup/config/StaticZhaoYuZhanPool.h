#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// The rewards of one level of the summons battle; no file fills its pool.
struct StaticZhaoYuZhanVo {
    int32_t level = 0;
    std::string battleReward;
    std::string starReward;

    StaticZhaoYuZhanVo() = default;
    explicit StaticZhaoYuZhanVo(const TableCells& cells);
};

class StaticZhaoYuZhanPool : public StaticRowPool<StaticZhaoYuZhanVo> {
public:
    const StaticZhaoYuZhanVo* GetStaticDataVo(int32_t id) const;
};
