#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>

// Home experience of a house level at a reincarnation count.
struct StaticJiaYuanZhuWuExpVo {
    int32_t level = 0;
    int32_t zhuansheng = 0;
    int64_t exp = 0;

    StaticJiaYuanZhuWuExpVo() = default;
    explicit StaticJiaYuanZhuWuExpVo(const TableCells& cells);
};

class StaticJiaYuanZhuWuExpPool : public StaticRowPool<StaticJiaYuanZhuWuExpVo> {
public:
    const StaticJiaYuanZhuWuExpVo* GetStaticDataVo(int32_t level, int32_t zhuansheng) const;
};
