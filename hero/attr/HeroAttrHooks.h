// Filled by battle/, herocraft/ (the story book among it), the talents, artifacts and awakening at registration: the hero tabs read features above hero/ (isZhuanJing, hero/skill's, stays one while the skill tests fill it).
#pragma once

#include "core/Hook.h"
#include <functional>
#include <string>

struct StaticHeroVo;
struct StaticSkillVo;
class HeroVo;
namespace plat {
class GameObject;
}

// What the hero screen's tabs and the hero info panels read of features that stand above the
// heroes (awakening, talents, skill mastery, skill texts). An empty slot means the feature is not
// there: nothing is awakened or mastered, no discount, the skill row's own text.
struct HeroAttrHooks {
    // JueXingModel.heros holds the template.
    Hook<bool(int templateId)> isJueXing;
    // JueXingModel.heros is not empty.
    Hook<bool()> anyJueXing;
    // TianFuModel.upskill_goldprice_percent.
    Hook<int()> upSkillGoldPricePercent;
    // SkillZhuanJingModel.heros holds the template.
    Hook<bool(int templateId)> isZhuanJing;
    // SkillDefine.GetSkillDesc.
    Hook<std::string(const StaticSkillVo& skill, int lv, float addPercent)> skillDesc;

    static HeroAttrHooks hooks;

    // The campaign idle level and the reincarnation count (the player-data root's hooks; 0
    // without player data).
    static int GuaJiLevel();
    static int ZhuanShen();
    static bool IsJueXing(int templateId) { return hooks.isJueXing && hooks.isJueXing(templateId); }
    static bool AnyJueXing() { return hooks.anyJueXing && hooks.anyJueXing(); }
    static int UpSkillGoldPricePercent() { return hooks.upSkillGoldPricePercent ? hooks.upSkillGoldPricePercent() : 0; }
    static bool IsZhuanJing(int templateId) { return hooks.isZhuanJing && hooks.isZhuanJing(templateId); }
    static std::string SkillDesc(const StaticSkillVo& skill, int lv, float addPercent);
};
