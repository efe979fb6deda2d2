/*
 * Declares a row with a rank, a reward text and five integer prices, and the pool that searches
 * such rows.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// The bet of one stage of the blood arena.
struct StaticXueZhanYaZhuVo {
    int32_t rank = 0;
    std::string reward;
    int32_t price1 = 0, price2 = 0, price3 = 0, price4 = 0, price5 = 0;

    StaticXueZhanYaZhuVo() = default;
    explicit StaticXueZhanYaZhuVo(const TableCells& cells);
};

class StaticXueZhanYaZhuPool : public StaticRowPool<StaticXueZhanYaZhuVo> {
public:
    // The id passed here is compared with rank.
    const StaticXueZhanYaZhuVo* GetStaticDataVo(int32_t id) const;
};
