/*
 * Defines a buff row and a pool that finds one by id.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A buff as the battle records name it.
struct StaticBuffVo {
    int32_t id = 0;
    std::string name;
    int32_t buffType = 0;
    std::string icon;
    bool canDuiDie = false;

    StaticBuffVo() = default;
    explicit StaticBuffVo(const TableCells& cells);
};

class StaticBuffPool : public StaticRowPool<StaticBuffVo> {
public:
    // Returns null for an id that is not in the table.
    const StaticBuffVo* GetStaticDataVo(int32_t id) const;
};
