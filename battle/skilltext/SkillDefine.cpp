/*
 * Turns skill table data into Chinese description texts in two separate ways. GetSkillDesc weaves
 * computed numbers between written fragments, while GetEftString composes a sentence from a list
 * of effects. The latter goes over the list twice: first to gather added damage texts and a fixed
 * heal, then to let EffectPiece write each effect with them. Buff effects pass on to BuffPiece and
 * BuffKindText, and what has no text here goes to the script hooks. The composed effect values go
 * through changeTwoDecimal, so they show as whole numbers.
 */
#include "battle/skilltext/SkillDefine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/runtime/Log.h"
#include "platform/script/PatchHooks.h"
#include "startup/config/StaticSkillPool.h"
#include "startup/config/TableCodec.h"

namespace {

std::string Num(int32_t v) { return std::to_string(v); }

// A float as the game writes it: up to seven significant digits, no trailing zeros, no point
// on a whole number.
std::string FloatText(float v) {
    if (v == 0) v = 0; // no "-0"
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", double(v));
    std::string s = buf;
    // Large values come out of "%.7g" with an exponent: 12345678 gives "1.234568e+07" and so
    // "1.234568E+07".
    std::replace(s.begin(), s.end(), 'e', 'E');
    return s;
}

// The numbers p0, p1, ... of one effect. An item shorter than its text reads counts the missing
// numbers as 0; the shortfall is logged once when the piece is done.
class EffectNumbers {
public:
    explicit EffectNumbers(const SkillEffectVo& vo) : vo_(vo) {}
    // Logging waits for the destructor because only then is the highest index read known. An
    // effect whose numbers were all present leaves wanted_ at 0 and logs nothing.
    ~EffectNumbers() {
        if (wanted_ > vo_.param.size())
            plat::Log::Error("Skill effect of type " + Num(vo_.eftType) + " has " + std::to_string(vo_.param.size()) +
                             " numbers, its text reads " + std::to_string(wanted_) + "; the missing ones count as 0");
    }
    // A copy would log the same shortfall a second time from its own destructor.
    EffectNumbers(const EffectNumbers&) = delete;
    EffectNumbers& operator=(const EffectNumbers&) = delete;

    float operator()(size_t k) {
        if (k < vo_.param.size()) return vo_.param[k];
        // Keeps the highest missing index plus one: with 2 numbers, a read of p(3) sets 4. Taking
        // the maximum makes the order of reads irrelevant, which C++ leaves open within a sum such
        // as p(1) + p(2) * C.
        wanted_ = std::max(wanted_, k + 1);
        return 0;
    }

private:
    // Only a reference is held, so the effect must outlive this object.
    const SkillEffectVo& vo_;
    size_t wanted_ = 0;
};

// Whole numbers reach a script as integers, as every other value does ("kind" .. 6, not 6.0).
nlohmann::json ScriptNumber(float v) {
    // The bound keeps the cast to int64_t within range. Infinity fails it and NaN fails the
    // comparison before it, so both stay doubles, as does 2.5.
    if (v == std::trunc(v) && std::fabs(v) < 1e15f) return int64_t(v);
    return double(v);
}

// The value a script sees for an effect; param starts with the type, as in C++ (param[1] in Lua).
nlohmann::json EffectJson(const SkillEffectVo& vo) {
    nlohmann::json params = nlohmann::json::array();
    for (float p : vo.param) params.push_back(ScriptNumber(p));
    // Each inner pair starts with a string, which makes nlohmann::json build an object here and
    // not an array.
    return {{"eftType", vo.eftType}, {"param", std::move(params)}, {"lastOne", ScriptNumber(vo.lastOne)}};
}

// The position is the race number that a type 20 effect carries in lastOne, so a new race belongs
// at the end; inserting one earlier would rename those after it.
const char* const kRaces[] = {"人族", "兽族", "天使族", "恶魔族", "亡灵族", "龙族", "精灵族", "蜥蜴族"};

// Type 1 is missing because GetTargetString handles it before calling this. An empty result marks
// an unknown type.
std::string TargetPrefix(int32_t tId) {
    switch (tId) {
    case 2: return std::string("对随机");
    case 3: return std::string("对竖排");
    case 4: return std::string("对前排");
    case 5: return std::string("对后排");
    case 6: return std::string("对生命百分比最大");
    case 7: return std::string("对生命百分比最小");
    case 8: return std::string("对最大物理防御");
    case 9: return std::string("对最小物理防御");
    case 10: return std::string("对最大物理攻击");
    case 11: return std::string("对最小物理攻击");
    case 12: return std::string("对最大法术攻击");
    case 13: return std::string("对最小法术攻击");
    case 14: return std::string("对生命最小");
    case 15: return std::string("对最快速度");
    case 16: return std::string("对身上有debuff");
    case 17: return std::string("对身上有Buff数量最多的");
    default: return {};
    }
}

// The text of buff kind k; none for the kinds left to the scripts. P is the turns phrase, b and r
// the written value and turns, B the value as a number.
std::optional<std::string> BuffKindText(int32_t k, const std::string& P, const std::string& b, const std::string& r,
                                        int32_t B) {
    switch (k) {
    case 1: return P + b + "%中毒;";
    case 2: return P + "降低" + b + "%物理防御;";
    case 3: return P + "降低" + b + "魔法防御;";
    case 4: return std::string("附加驱散敌对增益状态;");
    case 5: return P + "沉默";
    case 6: return P + "眩晕";
    case 7: return P + "降低" + b + "速度;";
    case 8: return P + "降低" + b + "物理攻击;";
    case 9: return P + "降低" + b + "法术攻击;";
    case 10: return P + b + "%恢复;";
    case 11: return P + "增加" + b + "物理攻击;";
    case 12: return P + "增加" + b + "魔法攻击;";
    case 13: return P + "增加" + b + "物理防御;";
    case 14: return P + "增加" + b + "魔法防御;";
    case 15: return std::string("驱散己方负面状态");
    case 16: return P + "增加" + b + "%吸血;";
    case 17: return P + "增加" + b + "%暴击率;";
    case 18: return P + "增加" + b + "%暴击伤害;";
    case 19: return P + "增加" + b + "速度;";
    case 20: return P + "嘲讽;";
    case 21: return P + "冰冻";
    case 22: return P + b + "%燃烧;";
    case 23: return P + b + "%流血;";
    case 24: return P + "增加" + b + "%免伤;";
    case 25: return P + "增加" + b + "全攻击;";
    case 26: return P + "降低" + b + "全攻击;";
    case 27: return P + "增加" + b + "全防御;";
    case 28: return P + "降低" + b + "全防御;";
    case 29: return P + "物理免伤" + b + "%;";
    case 30: return P + "魔法免伤" + b + "%;";
    case 31: return P + "物理增伤" + b + "%;";
    case 32: return P + "法术增伤" + b + "%;";
    case 33: return P + "暴击率增加" + b + "%(可叠加);";
    case 34: return P + "攻击力增加" + b + "(可叠加);";
    case 35: return P + "速度降低" + b + "(可叠加);";
    case 36: return std::string("附加") + r + "回合混乱(攻击友方)";
    case 37: return std::string("附加") + r + "回合转嫁将受到伤害" + b + "%转嫁到自身身上;";
    case 38: return std::string("附加") + r + "回合内全防御降低为0,同时转化" + b + "%防御变为攻击附加到相应的攻击类型上;";
    case 39: return P + "附加具有额外" + b + "点生命的保护盾;";
    case 40: return std::string("附加") + r + "回合免疫控制;";
    case 41: return P + "队友每增加1个增益效果,便使自己累加" + b + "%攻击力;";
    // The one kind that calculates with the value, hence the parameter B. It doubles the number
    // already cut: 10.5 shows as 10% and then 20%, not 21%.
    case 42: return P + "全攻击、速度增加" + b + "%,全防御增加" + std::to_string(2 * B) + "%;";
    case 43: return P + "所有治疗都转化成治疗量" + b + "%的伤害";
    case 44: return P + "物攻增加" + b + "%;";
    case 45: return P + "法攻增加" + b + "%;";
    case 46: return P + "物防增加" + b + "%;";
    case 47: return P + "法防增加" + b + "%;";
    case 48: return P + "物攻减少" + b + "%;";
    case 49: return P + "法攻减少" + b + "%;";
    case 50: return P + "物防减少" + b + "%;";
    case 51: return P + "法防减少" + b + "%;";
    case 52: return P + "物防减少" + b + "%(可叠加);";
    case 53: return P + "物防增加" + b + "%(可叠加);";
    case 54: return P + "物攻增加" + b + "%(可叠加);";
    case 55: return P + "抗暴增加" + b + "%;";
    case 56: return std::string("附加每回合流失") + b + "点生命,持续" + r + "回合";
    case 57: return P + "降低法防" + b;
    case 60: return P + "降低法防" + b + "%(不可驱散)";
    case 61: return std::string("如果是龙族,附加") + r + "回合伤害加深" + b + "%";
    case 62: return P + "全防御上升" + b + "(可叠加)";
    case 63: return P + "法攻增加" + b + "%(法攻增加上限为200%)";
    case 64: return P + "全攻击增加" + b + "%";
    case 65: return P + "禁止治疗";
    case 66: return P + "抗暴增加" + b + "%;";
    case 67: return P + b + "%物理增伤;";
    case 68: return P + "无敌";
    case 69: return P + b + "%恢复(不可驱散);";
    case 70: return std::string("附加") + r + "回合转嫁将受到伤害" + b + "%转嫁到自身身上(不可驱散);";
    case 71: return P + "物防下降" + b + "%;";
    case 72: return P + "法防下降" + b + "%;";
    case 73: return P + "伤害反弹" + b + "%;";
    // Kinds 58 and 59 and those outside 1 to 73 end here, and BuffPiece then asks the scripts.
    default: return std::nullopt;
    }
}

// Reads the numbers after the type as kind, value, growth per level, turns and chance. With 1, 20,
// 5, 2, 50 at level 3 the value is 20 + 5 * 2 = 30, and the text is "50%概率附加2回合30%中毒;".
std::string BuffPiece(const SkillEffectVo& eft, int32_t lv) {
    EffectNumbers p(eft);
    // Growth counts from the second level, so level 1 shows the plain base value.
    const float C = float(lv - 1);
    const int32_t K = SkillDefine::changeTwoDecimal(p(1));
    const int32_t B = SkillDefine::changeTwoDecimal(p(2) + p(3) * C);
    const int32_t R = SkillDefine::changeTwoDecimal(p(4));
    const int32_t chance = SkillDefine::changeTwoDecimal(p(5));
    std::string out;
    // A chance of 100 or more goes unmentioned. A missing chance counts as 0 and is written as
    // "0%概率".
    if (chance <= 99) out = Num(chance) + "%概率";
    const std::string r = Num(R);
    std::optional<std::string> text = BuffKindText(K, "附加" + r + "回合", Num(B), r, B);
    // The chance already stands in front of a script's text too, so a patch that writes it again
    // would show it twice.
    out += text ? *text : SkillDefine::GetOtherEftBuffString(eft, lv);
    return out;
}

// V is the value of one hit and is not divided by the hits: 3 hits of 120 read "造成3次伤害,每次120%物理伤害"
// plus the ending. Counts other than 1, including 0, take this longer form.
std::string DamagePiece(int32_t attackTime, int32_t V, const char* kind, const std::string& end) {
    if (attackTime == 1) return "造成" + Num(V) + kind + end;
    return "造成" + Num(attackTime) + "次伤害,每次" + Num(V) + kind + end;
}

// `end` and H are the results of GetEftString's first pass. `end` closes most damage pieces and is
// either a plain ";" or the gathered additions with their own punctuation, so two such damage
// effects in one skill both repeat the additions.
std::string EffectPiece(const SkillEffectVo& eft, int32_t lv, int32_t attackTime, const std::string& end, int32_t H) {
    auto T = SkillDefine::changeTwoDecimal;
    EffectNumbers p(eft);
    // Two growth bases are in use: C is 0 at level 1, L is already 1 there. In this method only
    // type 21 grows with C; swapping them shifts the shown number by one level's growth.
    const float C = float(lv - 1);
    const float L = float(lv);
    switch (eft.eftType) {
    case SkillDefine::SKILL_EFFECT_PHYDAMAGE:
    case SkillDefine::SKILL_EFFECT_PHYDAMAGE2:
    case SkillDefine::SKILL_EFFECT_PHYDAMAGE3:
    case SkillDefine::SKILL_EFFECT_PHYDAMAGE4:
        // The table holds fractions and the text shows per cent: 1.2 and 0.1 at level 3 give 120 +
        // 30 = 150.
        return DamagePiece(attackTime, T(100 * p(1) + 100 * p(2) * L), "%物理伤害", end);
    case SkillDefine::SKILL_EFFECT_SKILLDAMAGE:
    case SkillDefine::SKILL_EFFECT_SKILLDAMAGE2:
    case SkillDefine::SKILL_EFFECT_SKILLDAMAGE3:
    case SkillDefine::SKILL_EFFECT_SKILLDAMAGE4:
        return DamagePiece(attackTime, T(100 * p(1) + 100 * p(2) * L), "%法术伤害", end);
    case SkillDefine::SKILL_EFFECT_RECOVER:
        // H below 1 means there is no fixed heal to mention, either because the skill has none or
        // because it was cut to 0.
        if (H < 1) return "恢复" + Num(T(p(1) * 100)) + "%法术攻击的生命值;";
        return "恢复" + Num(T(p(1) * 100)) + "%法术攻击的生命值,并追加" + Num(H) + "恢复;";
    case SkillDefine::SKILL_EFFECT_BUFF:
        return BuffPiece(eft, lv);
    case SkillDefine::SKILL_EFFECT_SHENSHENGDAMAGE:
        return "造成" + Num(T(p(1))) + "神圣伤害" + end;
    case SkillDefine::SKILL_EFFECT_FANGTANGDAMAGE:
        return "反弹" + Num(T(p(1))) + "%伤害" + end;
    case SkillDefine::SKILL_EFFECT_DAMAGE_HP_PERCENT:
        return "造成" + Num(T(p(1) + p(2) * L)) + "%当前生命伤害;";
    case SkillDefine::SKILL_EFFECT_PHYDAMAGE_KILL_NEXTATTACK_PERCENT_50:
        return "造成" + Num(T(p(1) * 100)) +
               "%物理伤害;若攻击时对方生命少于50%，伤害翻倍，若攻击时造成对方死亡，则随机挑选一个目标再次攻击;";
    case SkillDefine::SKILL_EFFECT_FASHU_NVXING_ADD_PERCENT:
        return "造成" + Num(T(p(1) * 100)) + "%法术伤害;对女性造成的伤害增加50%" + end;
    case SkillDefine::SKILL_EFFECT_PHY_ZHONGZHU_ADD_PERCENT: {
        const float race = std::trunc(eft.lastOne);
        const char* name = "";
        // The range is checked while the value is still a float, since casting NaN or an
        // out-of-range number to size_t is undefined. A value of 2.9 is cut to 2 and names "天使族";
        // a bad one is logged and the piece is written with an empty race name.
        if (race >= 0 && race < float(std::size(kRaces)))
            name = kRaces[size_t(race)];
        else
            plat::Log::Error("Skill effect of type 20 names race " + FloatText(eft.lastOne) + ", not 0 to 7");
        return "造成" + Num(T(p(1) * 100)) + "%物理伤害;对" + name + "造成的伤害增加50%" + end;
    }
    case SkillDefine::SKILL_EFFECT_QUSHAN_ADD_ATTACK:
        return "驱散目标所有增益效果，一场战斗中每驱散一个增益效果为自身增加" + Num(T(p(1) + p(2) * C)) +
               "攻击力，最多50层";
    case SkillDefine::SKILL_EFFECT_RECOVER_HP_PERCENT:
        return "恢复" + Num(T(p(1) + p(2) * L)) + "%当前生命;";
    case SkillDefine::SKILL_EFFECT_RECOVER_HP_DAMAGE_PERCENT:
        return "恢复受到伤害" + Num(T(p(1) + p(2) * L)) + "%生命;";
    case SkillDefine::SKILL_EFFECT_QUSHAN_ADD_MAGICDEF:
        return "驱散增益类buff，每驱散一个buff，增加自身法术防御" + Num(T(p(1) + p(2) * L));
    case SkillDefine::SKILL_EFFECT_BAOJI_PERCENTHP_DAMAGE:
        return "若攻击暴击，则追加" + Num(T(p(1) + p(2) * L)) + "%血量上限伤害;";
    case SkillDefine::SKILL_EFFECT_DAGAME_KILL_NEXT:
        // The additions come before the clause about a kill, so they read as part of the damage.
        return "造成" + Num(T(100 * p(1) + 100 * p(2) * L)) + "%物理伤害" + end +
               "若目标被技能杀死，则改变目标再发动一次攻击";
    default: // 5, 12, 15, 19, 22 (their numbers went into the extra text and the fixed heal) and unknown types
        // The second pass also visits the types gathered in the first, so a patch that answers for
        // type 5, say, adds its text beside the one already in `end`.
        return SkillDefine::GetOtherEftString(eft, lv);
    }
}

} // namespace

// Rounding to hundredths first absorbs small float errors: 28.999 becomes 2900 and then 29, where
// a plain cast would give 28. A real fraction is still dropped, so 12.99 gives 12, and negative
// values are cut towards zero.
int32_t SkillDefine::changeTwoDecimal(float x) {
    const double hundredths = std::nearbyint(double(x * 100)); // the default rounding: halves to even
    // NaN has to leave before the clamp and the cast, neither of which is defined for it.
    if (std::isnan(hundredths)) return 0;
    const double limit = double(std::numeric_limits<int32_t>::max());
    // The clamp keeps the cast within int32_t, so huge values saturate: 30000000 shows as
    // 21474836.
    const int32_t whole = int32_t(std::clamp(hundredths, -limit - 1, limit));
    return whole / 100;
}

// Fragment i is followed by the number from pair i. A single fragment is returned untouched even
// when the row has pairs, and a row without fragments gives an empty string.
std::string SkillDefine::GetSkillDesc(const StaticSkillVo& staticSkill, int32_t lv, float addPercent) {
    const std::vector<std::string>& descs = staticSkill.descs;
    if (descs.size() == 1) return descs[0];
    std::vector<std::string_view> pairs;
    // The views refer to the row's own skillParam text, so the row must stay unchanged while they
    // are used.
    if (staticSkill.skillParam && !staticSkill.skillParam->empty()) TableCodec::Split(*staticSkill.skillParam, '#', pairs);
    std::string out;
    for (size_t i = 0; i < descs.size(); ++i) {
        out += descs[i];
        // Fragments beyond the last pair are added without a number, and pairs beyond the last
        // fragment are never reached.
        if (i >= pairs.size()) continue;
        std::vector<std::string_view> pieces;
        TableCodec::Split(pairs[i], '|', pieces);
        const std::optional<float> a = pieces.size() >= 2 ? TableCodec::ParseFloat(pieces[0]) : std::nullopt;
        const std::optional<float> b = pieces.size() >= 2 ? TableCodec::ParseFloat(pieces[1]) : std::nullopt;
        // The fragment has already been added, so a bad pair costs only its number. Pieces after
        // the second are ignored.
        if (!a || !b) {
            plat::Log::Error("Skill " + Num(staticSkill.templateId) + ": skillParam item " + std::to_string(i) + " \"" +
                             std::string(pairs[i]) + "\" is no start|growth pair; its number is left out");
            continue;
        }
        // Growth counts the full level here, unlike the lv - 1 of the buffs. A pair of 100|10 at
        // level 5 with addPercent 50 gives 1.5 * 150 = 225.
        float v = (addPercent / 100 + 1) * (*a + *b * float(lv));
        // Decimals survive only when the next fragment has a "%" somewhere in it, or when no
        // fragment follows: 12.5 stays before "%伤害" and becomes 12 before a text without the sign.
        if (i + 1 < descs.size() && descs[i + 1].find('%') == std::string::npos) v = std::trunc(v);
        out += "[17F388]" + FloatText(v) + "[-]";
    }
    return out;
}

// The first pass must finish before a piece is written, because an addition may stand after the
// damage it belongs to. Type 1 with 1.2 and 0.1, followed by type 5 with 50 and 10, gives at level
// 3 and one hit "造成150%物理伤害,并追加70伤害;".
std::string SkillDefine::GetEftString(const std::vector<SkillEffectVo>& efts, int32_t lv, int32_t attackTime) {
    const float C = float(lv - 1);
    std::string extra;
    int32_t heal = 0;
    for (const SkillEffectVo& eft : efts) {
        EffectNumbers p(eft);
        switch (eft.eftType) {
        case SKILL_EFFECT_GUDINGDAMAGE: extra += ",并追加" + Num(changeTwoDecimal(p(1) + p(2) * C)) + "伤害;"; break;
        case SKILL_EFFECT_ZHILIGUDINGDAMAGE:
            extra += ";并追加智力*" + Num(changeTwoDecimal((p(1) + p(2) * C) * 100)) + "%伤害;";
            break;
        case SKILL_EFFECT_LILIANGGUDINGDAMAGE:
            extra += ";并追加力量*" + Num(changeTwoDecimal((p(1) + p(2) * C) * 100)) + "%伤害;";
            break;
        case SKILL_EFFECT_SHOUREN_ADD_BUFF_RATE:
            extra += ",每一个兽人伙伴增加" + Num(changeTwoDecimal(p(1) + p(2) * C)) + "%概率;";
            break;
        // Additions pile up in list order, but a later fixed heal replaces an earlier one.
        case SKILL_EFFECT_GUDINGRECOVER: heal = changeTwoDecimal(p(1) + p(2) * C); break;
        default: break;
        }
    }
    // Each addition brings its own closing ";", so the plain one is needed only when there is
    // none.
    const std::string end = extra.empty() ? std::string(";") : extra;
    std::string out;
    for (const SkillEffectVo& eft : efts) out += EffectPiece(eft, lv, attackTime, end, heal);
    return out;
}

// For type 1 the count is ignored and the friendly side reads as the skill's own user. Otherwise
// type 4 with 3 and "敌方" gives "对前排3名敌方", and an unknown type gives an empty string.
std::string SkillDefine::GetTargetString(int32_t tId, int32_t tNum, const std::string& tName) {
    if (tId == SKILL_TARGET_TYPE_ONE) return tName == "友方" ? std::string("对自身") : "对" + tName;
    const std::string prefix = TargetPrefix(tId);
    if (prefix.empty()) return {};
    return prefix + Num(tNum) + "名" + tName;
}

std::string SkillDefine::GetOtherEftString(const SkillEffectVo& vo, int32_t level) {
    // Patches find the hook by this string, so it has to stay the same even if the method is
    // renamed.
    PATCH_HOOK_RETURN(std::string, "SkillDefine.GetOtherEftString", EffectJson(vo), level);
    return {};
}

std::string SkillDefine::GetOtherEftBuffString(const SkillEffectVo& vo, int32_t level) {
    // The script gets the whole effect, not just the buff kind; the kind is the item of param
    // right after the type.
    PATCH_HOOK_RETURN(std::string, "SkillDefine.GetOtherEftBuffString", EffectJson(vo), level);
    return {};
}
