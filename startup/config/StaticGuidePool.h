/*
 * Declares a tutorial step and the pool that looks it up by its id.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// One numbered tutorial step.
struct StaticGuideVo {
    int32_t id = 0;
    // Read together with openParam from a single table cell, so the two share column 1.
    int32_t openType = 0;
    int32_t openParam = 0;
    int32_t system = 0;
    std::string btnName;
    int32_t guideType = 0;
    std::string desc;
    std::string reward;
    int32_t param = 0;
    int32_t goIndex = 0;
    int32_t px = 0;
    int32_t py = 0;

    StaticGuideVo() = default;
    explicit StaticGuideVo(const TableCells& cells);
};

class StaticGuidePool : public StaticRowPool<StaticGuideVo> {
public:
    const StaticGuideVo* GetStaticDataVo(int32_t id) const;
};
