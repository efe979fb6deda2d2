#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>

// The hero of one stage of a secret realm; no file fills its pool.
struct StaticMiJingVo {
    int32_t mijingType = 0;
    int32_t level = 0;
    int32_t heroTemplateId = 0;

    StaticMiJingVo() = default;
    explicit StaticMiJingVo(const TableCells& cells);
};

class StaticMiJingPool : public StaticRowPool<StaticMiJingVo> {
public:
    const StaticMiJingVo* GetStaticDataVo(int32_t mijingType, int32_t level) const;
};
