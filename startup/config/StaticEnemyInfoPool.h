/*
 * Keeps one catalogue row per enemy, built straight from the row's cells, in a pool that looks
 * rows up by id; the returned pointer refers to the pool's own row, so callers must not delete it.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// An enemy of the collection hall's catalogue.
struct StaticEnemyInfoVo {
    int32_t id = 0;
    std::string name;
    std::string icon;
    std::string skillIcon;
    std::string skillName;
    std::string skillDesc;

    StaticEnemyInfoVo() = default;
    explicit StaticEnemyInfoVo(const TableCells& cells);
};

class StaticEnemyInfoPool : public StaticRowPool<StaticEnemyInfoVo> {
public:
    const StaticEnemyInfoVo* GetStaticDataVo(int32_t id) const;
};
