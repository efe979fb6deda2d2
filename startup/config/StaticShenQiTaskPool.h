#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// A task condition shared by artifacts, awakening, reincarnation, skill mastery and assist heroes:
// complete when the player's progress reaches target.
struct StaticShenQiTaskVo {
    int32_t id = 0;
    int32_t type = 0;
    int32_t target = 0;
    std::string desc;
    std::string icon;

    StaticShenQiTaskVo() = default;
    explicit StaticShenQiTaskVo(const TableCells& cells);
};

class StaticShenQiTaskPool : public StaticRowPool<StaticShenQiTaskVo> {
public:
    const StaticShenQiTaskVo* GetStaticDataVo(int32_t id) const;
};
