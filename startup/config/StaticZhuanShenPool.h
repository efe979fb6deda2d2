#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>
#include <vector>

// The state after the n-th reincarnation of the main role.
struct StaticZhuanShenVo {
    int32_t id = 0;
    int32_t level = 0;
    int32_t openLevel = 0;
    std::vector<int32_t> taskIds;
    int32_t bossId = 0;
    int32_t lianxuNum = 0;
    int32_t shuxing = 0;
    int32_t speed = 0;
    int32_t expLevel = 0;  // below this role level experience gains get expBuff percent more
    int32_t expBuff = 0;
    std::string desc;
    int32_t startLevel = 0;

    StaticZhuanShenVo() = default;
    explicit StaticZhuanShenVo(const TableCells& cells);
};

class StaticZhuanShenPool : public StaticRowPool<StaticZhuanShenVo> {
public:
    const StaticZhuanShenVo* GetStaticDataVo(int32_t id) const;
};
