/*
 * Declares a task record and the pool that searches such records by templeteId.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// A story task; no file fills its pool.
struct StaticTaskVo {
    int32_t templeteId = 0;
    std::string taskName;
    std::string taskDesc;
    int32_t targetX = 0;
    // This number and the next two come from successive parts of one cell.
    int32_t taskType = 0;
    int32_t targetId = 0;
    int32_t needTimes = 0;
    // Kept as the cell's text, not split when the row is read.
    std::string reward;
    std::string dialog;

    StaticTaskVo() = default;
    explicit StaticTaskVo(const TableCells& cells);
};

class StaticTaskPool : public StaticRowPool<StaticTaskVo> {
public:
    const StaticTaskVo* GetStaticDataVo(int32_t id) const;
};
