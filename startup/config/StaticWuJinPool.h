/*
 * Declares a floor record with its enemy list and the pool that searches floors by level.
 */
#pragma once
#include "startup/config/StaticEnemyConfigVo.h"
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>
#include <vector>

// One floor of the endless tower.
struct StaticWuJinVo {
    int32_t level = 0;
    std::vector<StaticEnemyConfigVo> enemys;  // filled positions only, in column order
    std::string mapName;
    std::string levelName;
    std::string levelDesc;
    // Both drop fields hold their cell's text as read, without splitting.
    std::string firstDrop;
    std::string saodangDrop;

    StaticWuJinVo() = default;
    explicit StaticWuJinVo(const TableCells& cells);
};

class StaticWuJinPool : public StaticRowPool<StaticWuJinVo> {
public:
    // The pointer refers to a row inside the pool, which keeps ownership.
    const StaticWuJinVo* GetStaticDataVo(int32_t level) const;
};
