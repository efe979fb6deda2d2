#pragma once
#include <cstdint>

struct StaticHeroTianFuVo;
struct StaticJueXingVo;
struct StaticShenQiTaskVo;
struct StaticZhuanSheng6Vo;

// Row lookups of the skill screens beyond the hero tabs' own; none when the table is not loaded
// or has no such row.
class HeroSkillTables {
public:
    // The talent row that opens this skill.
    static const StaticHeroTianFuVo* TianFuBySkill(int32_t skillId);
    // The awakening row whose skill this is.
    static const StaticJueXingVo* JueXingSkill(int32_t skillId);
    static const StaticZhuanSheng6Vo* ZhuanSheng6(int32_t heroTemplateId);
    static const StaticShenQiTaskVo* Task(int32_t taskId);
};
