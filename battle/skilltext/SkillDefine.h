#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "startup/config/SkillEffectVo.h"

struct StaticSkillVo;

// The description texts of skills, built from their table rows. All operations are pure.
class SkillDefine {
public:
    static constexpr int32_t SKILL_TARGET_TYPE_ONE = 1;
    static constexpr int32_t SKILL_TARGET_TYPE_RANDOM = 2;
    static constexpr int32_t SKILL_TARGET_TYPE_SUPAI = 3;
    static constexpr int32_t SKILL_TARGET_TYPE_FRONTPAI = 4;
    static constexpr int32_t SKILL_TARGET_TYPE_LASTPAI = 5;
    static constexpr int32_t SKILL_TARGET_TYPE_MAXHP_PERCENT = 6;
    static constexpr int32_t SKILL_TARGET_TYPE_MINHP_PERCENT = 7;
    static constexpr int32_t SKILL_TARGET_TYPE_MAXDEFENCE = 8;
    static constexpr int32_t SKILL_TARGET_TYPE_MINDEFNECE = 9;
    static constexpr int32_t SKILL_TARGET_TYPE_MAXPHYATTACK = 10;
    static constexpr int32_t SKILL_TARGET_TYPE_MINPHYATTACK = 11;
    static constexpr int32_t SKILL_TARGET_TYPE_MAXSKILLATTACK = 12;
    static constexpr int32_t SKILL_TARGET_TYPE_MINSKILLATTACK = 13;
    static constexpr int32_t SKILL_TARGET_TYPE_MINHP = 14;
    static constexpr int32_t SKILL_TARGET_TYPE_MAXSPEED = 15;
    static constexpr int32_t SKILL_TARGET_TYPE_HAVEDEBUFF = 16;
    static constexpr int32_t SKILL_TARGET_TYPE_MAXBUFFNUM = 17;

    static constexpr int32_t SKILL_EFFECT_PHYDAMAGE = 1;
    static constexpr int32_t SKILL_EFFECT_RECOVER = 2;
    static constexpr int32_t SKILL_EFFECT_BUFF = 3;
    static constexpr int32_t SKILL_EFFECT_SKILLDAMAGE = 4;
    static constexpr int32_t SKILL_EFFECT_GUDINGDAMAGE = 5;
    static constexpr int32_t SKILL_EFFECT_PHYDAMAGE2 = 6;
    static constexpr int32_t SKILL_EFFECT_PHYDAMAGE3 = 7;
    static constexpr int32_t SKILL_EFFECT_PHYDAMAGE4 = 8;
    static constexpr int32_t SKILL_EFFECT_SKILLDAMAGE2 = 9;
    static constexpr int32_t SKILL_EFFECT_SKILLDAMAGE3 = 10;
    static constexpr int32_t SKILL_EFFECT_SKILLDAMAGE4 = 11;
    static constexpr int32_t SKILL_EFFECT_GUDINGRECOVER = 12;
    static constexpr int32_t SKILL_EFFECT_SHENSHENGDAMAGE = 13;
    static constexpr int32_t SKILL_EFFECT_FANGTANGDAMAGE = 14;
    static constexpr int32_t SKILL_EFFECT_ZHILIGUDINGDAMAGE = 15;
    static constexpr int32_t SKILL_EFFECT_DAMAGE_HP_PERCENT = 16;
    static constexpr int32_t SKILL_EFFECT_PHYDAMAGE_KILL_NEXTATTACK_PERCENT_50 = 17;
    static constexpr int32_t SKILL_EFFECT_FASHU_NVXING_ADD_PERCENT = 18;
    static constexpr int32_t SKILL_EFFECT_SHOUREN_ADD_BUFF_RATE = 19;
    static constexpr int32_t SKILL_EFFECT_PHY_ZHONGZHU_ADD_PERCENT = 20;
    static constexpr int32_t SKILL_EFFECT_QUSHAN_ADD_ATTACK = 21;
    static constexpr int32_t SKILL_EFFECT_LILIANGGUDINGDAMAGE = 22;
    static constexpr int32_t SKILL_EFFECT_RECOVER_HP_PERCENT = 23;
    static constexpr int32_t SKILL_EFFECT_RECOVER_HP_DAMAGE_PERCENT = 24;
    static constexpr int32_t SKILL_EFFECT_QUSHAN_ADD_MAGICDEF = 25;
    static constexpr int32_t SKILL_EFFECT_BAOJI_PERCENTHP_DAMAGE = 26;
    static constexpr int32_t SKILL_EFFECT_DAGAME_KILL_NEXT = 27;

    // x to two decimals and then cut to a whole number: round(x * 100), halves to even, / 100.
    static int32_t changeTwoDecimal(float x);

    // The written description at level lv, each number raised by addPercent per cent and coloured.
    static std::string GetSkillDesc(const StaticSkillVo& staticSkill, int32_t lv, float addPercent);

    // A description made of one piece per effect, for a skill of attackTime hits.
    static std::string GetEftString(const std::vector<SkillEffectVo>& efts, int32_t lv, int32_t attackTime);

    // Whom a skill addresses: target type, count and side name ("友方", "敌方").
    static std::string GetTargetString(int32_t tId, int32_t tNum, const std::string& tName);

    // Effects and buff kinds without a text of their own: empty unless a script patch supplies one
    // ("SkillDefine.GetOtherEftString" / "SkillDefine.GetOtherEftBuffString", called with the
    // effect as {eftType, param, lastOne} and the level).
    static std::string GetOtherEftString(const SkillEffectVo& vo, int32_t level);
    static std::string GetOtherEftBuffString(const SkillEffectVo& vo, int32_t level);
};
