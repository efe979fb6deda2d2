#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The most attribute pills of each kind a hero may have taken at a level and reincarnation count.
struct StaticHeroDanYaoVo {
    int32_t level = 0;
    int32_t liliang = 0;
    int32_t zhili = 0;
    int32_t mingjie = 0;
    int32_t tizi = 0;
    int32_t rengxing = 0;
    int32_t zhuanshen = 0;

    StaticHeroDanYaoVo() = default;
    explicit StaticHeroDanYaoVo(const TableCells& cells);
};

class StaticHeroDanYaoPool : public StaticRowPool<StaticHeroDanYaoVo> {
public:
    // The row of the level for the player's current reincarnation count.
    const StaticHeroDanYaoVo* GetStaticDataVo(int32_t level) const;
};
