/*
 * Defines a row of general settings and a pool that finds it by id.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A row of general settings.
struct StaticCommonVo {
    int32_t id = 0;
    int32_t param1 = 0;
    int32_t param2 = 0;
    int32_t param3 = 0;
    int32_t param4 = 0;
    std::string desc;

    StaticCommonVo() = default;
    explicit StaticCommonVo(const TableCells& cells);
};

class StaticCommonPool : public StaticRowPool<StaticCommonVo> {
public:
    // An unknown id gives null, not a row of zeros.
    const StaticCommonVo* GetStaticDataVo(int32_t id) const;
};
