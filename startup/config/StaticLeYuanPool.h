#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The bonus one hero of a rank adds while living in the paradise.
struct StaticLeYuanVo {
    int32_t jie = 0;
    float add = 0;

    StaticLeYuanVo() = default;
    explicit StaticLeYuanVo(const TableCells& cells);
};

class StaticLeYuanPool : public StaticRowPool<StaticLeYuanVo> {
public:
    const StaticLeYuanVo* GetStaticDataVo(int32_t jie) const;
};
