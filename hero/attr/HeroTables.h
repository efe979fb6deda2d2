#pragma once
#include <cstdint>

struct StaticHeroVo;
struct StaticSkillVo;
struct StaticJueXingVo;
struct StaticPiFuVo;
struct StaticShenQiVo;
struct StaticEnemyVo;

// Row lookups of the tables the hero tabs and panels read; none when the table is not loaded or
// has no such row.
class HeroTables {
public:
    static const StaticHeroVo* Hero(int32_t templateId);
    static const StaticSkillVo* Skill(int32_t skillId);
    static const StaticJueXingVo* JueXing(int32_t templateId);
    // The skin the hero's awakening dresses it in: the skin row of the awakening's skin id for
    // this template; none without an awakening row or a matching skin row.
    static const StaticPiFuVo* JueXingSkin(int32_t templateId);
    static const StaticShenQiVo* ShenQi(int32_t templateId);
    static bool HasSkin(int32_t templateId);
    static bool HasZhuanSheng6(int32_t templateId);
    // The price of exactly (costId, level): none when the table lacks that level.
    static const int32_t* SkillPrice(int32_t costId, int32_t level);
};
