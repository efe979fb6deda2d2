#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One task of the 15-day event or of the anniversary word-collect event.
struct StaticActive15Vo {
    int32_t id = 0;
    int32_t activeType = 0;
    int32_t param1 = 0;
    int32_t targetNum = 0;
    std::string reward;
    std::string desc;
    int32_t jifen = 0;
    std::string icon;
    int32_t openDay = 0;

    StaticActive15Vo() = default;
    explicit StaticActive15Vo(const TableCells& cells);
};

class StaticActive15Pool : public StaticRowPool<StaticActive15Vo> {
public:
    const StaticActive15Vo* GetStaticDataVo(int32_t id) const;
    // The day's tasks; the reward-chest rows (kind 21) are shown apart.
    std::vector<const StaticActive15Vo*> GetStaticDataArrayByDay(int32_t day) const;
    std::vector<const StaticActive15Vo*> GetStaticDataArrayByType(int32_t type) const;
};
