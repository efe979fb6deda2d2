#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One achievement.
struct StaticAchievementVo {
    int32_t id = 0;
    int32_t groupId = 0;
    int32_t type = 0;
    int32_t param1 = 0;
    int32_t targetNum = 0;
    std::string reward;
    std::string name;
    std::string desc;
    std::string icon;
    int32_t titleId = 0;

    StaticAchievementVo() = default;
    explicit StaticAchievementVo(const TableCells& cells);
};

class StaticAchievementPool : public StaticRowPool<StaticAchievementVo> {
public:
    const StaticAchievementVo* GetStaticDataVo(int32_t id) const;
    const StaticAchievementVo* GetStaticDataVoByTitle(int32_t id) const;
    std::vector<const StaticAchievementVo*> GetStaticDataVoByType(int32_t type) const;
    // Rows of a series; in series 6 the title-bound kinds show only while the player owns the title.
    std::vector<const StaticAchievementVo*> GetStaticDataVoByGroup(int32_t group) const;
};
