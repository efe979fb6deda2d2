/*
 * Declares a task row and the pool that holds such rows; the inherited AddData builds each one
 * from a line's cells, and GetStaticDataVo searches them by id.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A wax museum task.
struct StaticLaXiangRenWuVo {
    int32_t id = 0;
    int32_t tiaojian = 0;
    int32_t maxNum = 0;
    std::vector<std::string> drop;
    std::string desc;
    std::string icon;

    StaticLaXiangRenWuVo() = default;
    explicit StaticLaXiangRenWuVo(const TableCells& cells);
};

class StaticLaXiangRenWuPool : public StaticRowPool<StaticLaXiangRenWuVo> {
public:
    const StaticLaXiangRenWuVo* GetStaticDataVo(int32_t id) const;
};
