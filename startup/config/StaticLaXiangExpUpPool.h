/*
 * Pairs a museum level with its experience need and its attribute raise, looked up by level.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A level of the wax museum.
struct StaticLaXiangExpUpVo {
    int32_t nowLevel = 0;
    int32_t needExp = 0;
    // Stored as the cell's text, not parsed into attributes at load.
    std::string AttributeUp;

    StaticLaXiangExpUpVo() = default;
    explicit StaticLaXiangExpUpVo(const TableCells& cells);
};

class StaticLaXiangExpUpPool : public StaticRowPool<StaticLaXiangExpUpVo> {
public:
    const StaticLaXiangExpUpVo* GetStaticDataVo(int32_t level) const;
};
