/*
 * Declares a task row with six separate damage numbers, and the pool that looks such rows up by
 * id.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// A daily dispatch task of the squad.
struct StaticZuDuiTaskVo {
    int32_t id = 0;
    std::string name;
    // Held in 64 bits and decoded with Long, unlike the other numbers of the row, which are
    // 32-bit.
    int64_t tm = 0;
    int32_t damage = 0;
    std::string drop;
    std::string icon;
    int32_t sssDamage = 0;
    int32_t ssDamage = 0;
    int32_t sDamage = 0;
    int32_t typeDamage = 0;
    int32_t otherDamage = 0;

    StaticZuDuiTaskVo() = default;
    explicit StaticZuDuiTaskVo(const TableCells& cells);
};

class StaticZuDuiTaskPool : public StaticRowPool<StaticZuDuiTaskVo> {
public:
    const StaticZuDuiTaskVo* GetStaticDataVo(int32_t id) const;
};
