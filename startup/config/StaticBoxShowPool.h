/*
 * Defines a row of shown odds and a pool that lists rows by color.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The shown recruitment odds of one hero.
struct StaticBoxShowVo {
    int32_t id = 0;
    int32_t color = 0;
    // Kept as the cell's text, not parsed as a number.
    std::string rate;

    StaticBoxShowVo() = default;
    explicit StaticBoxShowVo(const TableCells& cells);
};

class StaticBoxShowPool : public StaticRowPool<StaticBoxShowVo> {
public:
    std::vector<const StaticBoxShowVo*> GetStaticDataVo(int32_t color) const;
};
