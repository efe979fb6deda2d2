/*
 * Defines a row for an item sold for real money and a pool that finds it by id.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// An item bought with real money.
struct StaticChongZhiVo {
    int32_t id = 0;
    int32_t rmb = 0;
    int32_t zuanshi = 0;
    int32_t zensong = 0;
    std::string desc;
    std::string icon;
    int32_t doubleTime = 0;
    int32_t xuejing = 0;
    // Text, unlike the numeric id that the lookup uses.
    std::string qudaoId;

    StaticChongZhiVo() = default;
    explicit StaticChongZhiVo(const TableCells& cells);
};

class StaticChongZhiPool : public StaticRowPool<StaticChongZhiVo> {
public:
    const StaticChongZhiVo* GetStaticDataVo(int32_t id) const;
};
