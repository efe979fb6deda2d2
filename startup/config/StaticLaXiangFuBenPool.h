/*
 * Models dungeon stages with their enemies, texts and drops, found singly by type and level or as
 * a list by type.
 */
#pragma once
#include "startup/config/StaticEnemyConfigVo.h"
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A stage of the wax museum dungeon.
struct StaticLaXiangFubenVo {
    int32_t fubenType = 0;
    int32_t level = 0;
    // Holds occupied slots only, so it may have fewer than six entries; take an enemy's place from
    // its pos, not from its index.
    std::vector<StaticEnemyConfigVo> enemys;
    std::string mapName;
    std::string levelName;
    std::string levelDesc;
    std::string firstDrop;
    std::string saodangDrop;

    StaticLaXiangFubenVo() = default;
    explicit StaticLaXiangFubenVo(const TableCells& cells);
};

class StaticLaXiangFuBenPool : public StaticRowPool<StaticLaXiangFubenVo> {
public:
    const StaticLaXiangFubenVo* GetStaticDataVo(int32_t type, int32_t level) const;
    std::vector<const StaticLaXiangFubenVo*> GetStaticDataArr(int32_t type) const;
};
