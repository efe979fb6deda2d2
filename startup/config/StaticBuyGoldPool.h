#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The price of the n-th purchase of gold with diamonds.
struct StaticBuyGoldVo {
    int32_t time = 0;
    int32_t gold = 0;
    int32_t rmb = 0;
    int32_t critRate = 0;

    StaticBuyGoldVo() = default;
    explicit StaticBuyGoldVo(const TableCells& cells);
};

class StaticBuyGoldPool : public StaticRowPool<StaticBuyGoldVo> {
public:
    const StaticBuyGoldVo* GetStaticDataVo(int32_t id) const;
};
