#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One task of the 7-day event.
struct StaticActive7Vo {
    int32_t id = 0;
    int32_t activeType = 0;
    int32_t param1 = 0;
    int32_t targetNum = 0;
    std::string reward;
    std::string desc;
    int32_t jifen = 0;
    std::string icon;
    int32_t openDay = 0;

    StaticActive7Vo() = default;
    explicit StaticActive7Vo(const TableCells& cells);
};

class StaticActive7Pool : public StaticRowPool<StaticActive7Vo> {
public:
    const StaticActive7Vo* GetStaticDataVo(int32_t id) const;
    // The day's tasks; the reward-chest rows (kind 21) are shown apart.
    std::vector<const StaticActive7Vo*> GetStaticDataArrayByDay(int32_t day) const;
    std::vector<const StaticActive7Vo*> GetStaticDataArrayByType(int32_t type) const;
};
