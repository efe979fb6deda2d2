#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One step of the line-up table: from this role level on, num heroes and the open state of each position.
struct StaticBuZhenVo {
    int32_t level = 0;
    int32_t num = 0;
    std::vector<int32_t> pos;  // one entry per line-up position

    StaticBuZhenVo() = default;
    explicit StaticBuZhenVo(const TableCells& cells);
};

class StaticBuZhenPool : public StaticRowPool<StaticBuZhenVo> {
public:
    // The last row whose level is at most the given one.
    const StaticBuZhenVo* getStaticDataVo(int32_t level) const;
    // The level of the first row whose entry for the position is 0; 99 when none has one.
    int32_t getKaiFangLevel(int32_t pos) const;
};
