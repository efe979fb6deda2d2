/*
 * Declares the row of a daily dungeon and the pool that looks it up by dungeon type and level
 * together.
 */
#pragma once
#include "startup/config/StaticEnemyConfigVo.h"
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>
#include <vector>

// One difficulty of one daily dungeon.
struct StaticFuBenVo {
    int32_t fubenType = 0;
    int32_t level = 0;
    std::vector<StaticEnemyConfigVo> enemys;  // filled slots only, at positions -2 to 3
    std::string mapName;
    std::string levelName;
    std::string levelDesc;
    // Kept as raw cell text, like saodangDrop; the constructor splits neither.
    std::string firstDrop;
    std::string saodangDrop;

    StaticFuBenVo() = default;
    explicit StaticFuBenVo(const TableCells& cells);
};

class StaticFuBenPool : public StaticRowPool<StaticFuBenVo> {
public:
    const StaticFuBenVo* GetStaticDataVo(int32_t type, int32_t level) const;
};
