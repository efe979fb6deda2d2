/*
 * Defines the price row of a draw and a pool that finds it by id.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The price of one kind of recruitment draw.
struct StaticChouJiangVo {
    int32_t id = 0;
    int32_t huobiType = 0;
    int32_t times = 0;
    int32_t price = 0;

    StaticChouJiangVo() = default;
    explicit StaticChouJiangVo(const TableCells& cells);
};

class StaticChouJiangPool : public StaticRowPool<StaticChouJiangVo> {
public:
    // Null when no draw has this id, so check before reading price.
    const StaticChouJiangVo* GetStaticDataVo(int32_t id) const;
};
