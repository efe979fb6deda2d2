#pragma once
#include "startup/config/SkillAttributeVo.h"
#include "startup/config/SkillEffectVo.h"
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One skill: targets, effects, texts, sounds and costs.
struct StaticSkillVo {
    int32_t templateId = 0;
    std::string skillName;
    int32_t chufaType = 0;
    int32_t skillType = 0;
    std::vector<SkillAttributeVo> skillAttributes;
    int32_t skillCastRate = 0;
    int32_t grow_skillCastRate = 0;
    int32_t toEnemyType = 0;
    int32_t toEnemyNum = 0;
    std::vector<SkillEffectVo> toEnemyEftVo;
    int32_t toSelfType = 0;
    int32_t toSelfNum = 0;
    std::vector<SkillEffectVo> toSelfEftVo;
    int32_t paixi = 0;
    std::string desc;
    std::vector<std::string> descs;  // desc split at "#", filled with the values of skillParam
    std::string icon;
    int32_t maxLevel = 0;
    int32_t costId = 0;
    int32_t eftPlayType = 0;
    std::string eftRes;
    int32_t zhanli = 0;
    int32_t waitSkillTime = 0;
    int32_t totalSkillTime = 0;
    int32_t mainRoleSkillType = 0;
    std::optional<std::string> skillParam;  // absent on rows of 21 cells
    std::string yinxiao1, yinxiao2, yinxiao3;
    int32_t attackTime = 1;  // number of hits

    // A display-only row: the defaults alone.
    StaticSkillVo() = default;
    explicit StaticSkillVo(const TableCells& cells);
};

class StaticSkillPool : public StaticRowPool<StaticSkillVo> {
public:
    const StaticSkillVo* GetStaticDataVo(int32_t id) const;
};
