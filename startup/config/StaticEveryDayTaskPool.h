/*
 * Holds daily task rows in a pool searched by templeteId, with the goal already split into its
 * numbers.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One daily task.
struct StaticEveryDayTaskVo {
    int32_t templeteId = 0;
    std::string taskName;
    int32_t systemId = 0;
    // This and the next two fields come from the parts of a single cell.
    int32_t taskType = 0;
    int32_t targetId = 0;
    int32_t needTimes = 0;
    // Stored as the cell's text, not parsed here.
    std::string reward;
    std::string icon;

    StaticEveryDayTaskVo() = default;
    explicit StaticEveryDayTaskVo(const TableCells& cells);
};

class StaticEveryDayTaskPool : public StaticRowPool<StaticEveryDayTaskVo> {
public:
    const StaticEveryDayTaskVo* GetStaticDataVo(int32_t id) const;
};
