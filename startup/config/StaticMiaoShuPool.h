#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>
#include <vector>

// The story description of a range of campaign levels.
struct StaticMiaoShuVo {
    int32_t startLevel = 0;
    int32_t endLevel = 0;
    std::string desc;
    int32_t charpterId = 1;

    StaticMiaoShuVo() = default;
    explicit StaticMiaoShuVo(const TableCells& cells);
};

class StaticMiaoShuPool : public StaticRowPool<StaticMiaoShuVo> {
public:
    const StaticMiaoShuVo* GetStaticDataVo(int32_t level) const;
    std::vector<const StaticMiaoShuVo*> GetStaticDataVoArrByCharpter(int32_t charpterId) const;
    // The ranges that start at or before the level.
    std::vector<const StaticMiaoShuVo*> GetStaticDataVoArr(int32_t level) const;
};
