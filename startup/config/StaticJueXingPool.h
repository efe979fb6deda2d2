#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The awakening of a hero: its raise, skin, task and skill.
struct StaticJueXingVo {
    int32_t heroId = 0;
    std::string param;
    int32_t taskId = 0;
    int32_t skinId = 0;
    int32_t addPercent = 0;
    std::string name;
    std::string desc;
    std::string icon;
    int32_t skillId = 0;
    int32_t skillType = 0;

    StaticJueXingVo() = default;
    explicit StaticJueXingVo(const TableCells& cells);
};

class StaticJueXingPool : public StaticRowPool<StaticJueXingVo> {
public:
    const StaticJueXingVo* GetStaticDataVo(int32_t templateId) const;
    // None: the skill is no awakening skill.
    const StaticJueXingVo* ifJuXingSkill(int32_t skillId) const;
};
