/*
 * Declares a star record and the pool that searches such records by starId.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// A star attribute; no file fills its pool.
struct StaticStarVo {
    int32_t starId = 0;
    int32_t attributeType = 0;
    int32_t param = 0;
    int32_t color = 0;
    int32_t rate = 0;
    std::string icon;
    float scale = 0;

    // Leaves the numbers at zero and the texts empty.
    StaticStarVo() = default;
    // Being explicit, it keeps a row from converting silently into a record.
    explicit StaticStarVo(const TableCells& cells);
};

class StaticStarPool : public StaticRowPool<StaticStarVo> {
public:
    const StaticStarVo* GetStaticDataVo(int32_t starId) const;
};
