/*
 * Turns attribute ids and values into display text by looking the ids up in constant tables: one
 * for plain names, one for talent sentences and one for list labels. Each kind of text treats its
 * numbers differently: talents round down, GetAttributeArr cuts the fraction off, and the joined
 * lists print the value with its decimals. An id without a label adds nothing to the joined lists,
 * leaves an empty entry in GetAttributeArr, and in talent texts goes to a script slot.
 */
#include "ui/text/AITool.h"

#include "platform/script/PatchHooks.h"
#include "ui/text/AttributeDefine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

struct NamedId {
    int32_t id;
    std::string_view name;
};

// The ids have gaps (39 to 53 and 61 to 97), so this table is searched by id and cannot be
// indexed.
constexpr NamedId kNames[] = {
    {1, "力量"},           {2, "敏捷"},           {3, "智力"},           {4, "体质"},
    {5, "速度"},           {6, "生命"},           {7, "最小攻击"},       {8, "最大攻击"},
    {9, "法攻"},           {10, "法防"},          {11, "防御"},          {12, "暴击率"},
    {13, "暴击伤害"},      {14, "速度"},          {15, "破防"},          {16, "穿透"},
    {17, "炎抗"},          {18, "冰抗"},          {19, "电抗"},          {20, "光抗"},
    {21, "暗抗"},          {22, "生命百分比"},    {23, "最小攻击百分比"}, {24, "最大攻击百分比"},
    {25, "法攻百分比"},    {26, "施法率"},        {27, "物理伤害百分比"}, {28, "技能伤害百分比"},
    {29, "buff持续时间"},  {30, "buff效果百分比"}, {31, "debuff效果百分比"}, {32, "恢复百分比"},
    {33, "掉落百分比"},    {34, "攻击百分比"},    {35, "物攻"},          {36, "法防"},
    {37, "抗暴"},          {38, "韧性"},          {54, "法防百分比"},    {55, "韧性百分比"},
    {56, "物防百分比"},    {57, "速度百分比"},    {58, "全属性百分比"},  {59, "恢复受到伤害的"},
    {60, "全防"},          {98, "全攻百分比"},
};

// A talent entry's text: before + value + after, or `before` alone for a fixed sentence.
struct TalentText {
    int32_t id;
    std::string_view before;
    std::string_view after;
    bool withValue = true;
};

// The wording belongs to talents and may differ from the other tables for the same id: 17 is "炎抗"
// there and "忽视物理防御+" here. A percent sign is part of `after`, since no flag adds it. With value
// 5, id 72 reads "增加全体5全防御".
constexpr TalentText kTalentTexts[] = {
    {1, "力量+", ""},
    {2, "敏捷+", ""},
    {3, "智力+", ""},
    {4, "体质+", ""},
    {5, "速度+", ""},
    {6, "生命+", ""},
    {7, "最小攻击+", ""},
    {8, "最大攻击+", ""},
    {9, "法攻+", ""},
    {10, "法防+", ""},
    {11, "防御+", ""},
    {12, "暴击率+", "%"},
    {13, "暴击伤害+", "%"},
    {14, "速度+", ""},
    {15, "破防+", ""},
    {16, "穿透+", ""},
    {17, "忽视物理防御+", "%"},
    {18, "忽视法术防御+", "%"},
    {19, "PVE每阵亡一个友方，自身攻击+", "%"},
    {20, "PVP每阵亡一个友方，自身防御+", "%"},
    {21, "本局战斗内释放技能时，偷窃目标当前", "%的法术攻击，可叠加"},
    {22, "生命百分比+", "%"},
    {23, "最小攻击百分比+", "%"},
    {24, "最大攻击百分比+", "%"},
    {25, "法攻百分比+", "%"},
    {26, "施法率+", "%"},
    {27, "物理伤害百分比+", "%"},
    {28, "技能伤害百分比+", "%"},
    {29, "buff持续时间+", ""},
    {30, "buff效果百分比+", "%"},
    {31, "debuff效果百分比+", ""},
    {32, "恢复百分比+", "%"},
    {33, "掉落百分比+", "%"},
    {34, "攻击百分比+", "%"},
    {35, "物攻+", ""},
    {36, "法防+", ""},
    {37, "抗暴+", "%"},
    {38, "韧性+", ""},
    {39, "免伤+", "%"},
    {54, "法术防御百分比+", "%"},
    {55, "韧性百分比+", "%"},
    {56, "物理防御百分比+", "%"},
    {57, "速度百分比+", "%"},
    {58, "全属性百分比+", "%"},
    {59, "恢复受到伤害的", "%生命"},
    {60, "全防御+", ""},
    {61, "免疫控制概率+", "%"},
    {62, "每一个buff，额外提供", "%的攻击力，牧首攻击上限为400%"},
    {63, "每次攻击，降低目标当前速度的", "%，直到战斗结束。"},
    {64, "队友死亡时将其复活，恢复", "%生命，每场战斗1次。"},
    {65, "技能攻击附带", "%概率沉默。"},
    {66, "增加", "%物理免伤"},
    {67, "增加", "%法术免伤"},
    {68, "开始战斗时，把自身法术攻击的", "%转化为自身生命上限"},
    {69, "每次攻击时，获得该敌人法攻的", "%直到战斗结束(最多累计10次)"},
    {70, "每损失1%的血量，提升自身物理攻击1%，上限为300%，直到战斗结束", "", false},
    {71, "增加全体", "%全免伤"},
    {72, "增加全体", "全防御"},
    {73, "开始战斗时，把自身物理攻击的", "%转化为自身生命上限"},
    {74, "仅一次，队友濒死时给队友一次1回合的无敌，追加10%（+0.05%）恢复2回合，承受对该角色的伤害20%（0.15%），持续2回合", "", false},
    {75, "目标剩余生命越多，此次攻击额外提升的攻击力越高。至多额外提升100%攻击力", "", false},
    {77, "在敌方生命低于", "%时被动触发斩杀，斩杀无视复活效果(每次战斗仅能触发1次)"},
    {78, "", "%概率增加一个攻击单位"},
    {79, "斩杀上限增加", "%"},
};

// Labels of ids 1 to 38 in the list texts. The short labels of GetAttributeAdd fall back to
// `label`, its second list to `addLabel`.
struct ListLabel {
    std::string_view label;
    bool rate;
    std::string_view addLabel = {};
    std::string_view addLabel2 = {};
};

constexpr int32_t kLastListId = 38;
// The position is the id: the first row is id 1, so a row inserted in the middle would shift the
// labels of all ids after it. Too many rows fail to compile, but too few would leave empty labels
// at the end.
constexpr std::array<ListLabel, kLastListId> kListLabels{{
    {"力量+", false},
    {"敏捷+", false},
    {"智力+", false},
    {"体质+", false},
    {"速度+", false},
    {"生命+", false},
    {"最小攻击+", false},
    {"最大攻击+", false},
    {"法攻+", false},
    {"法防+", false},
    {"防御+", false},
    {"暴击率+", true},
    {"暴击伤害+", true},
    {"速度+", false},
    {"破防+", false},
    {"穿透+", false},
    {"炎抗+", false},
    {"冰抗+", false},
    {"PVE每阵亡一个友方，自身攻击+", true},
    {"PVP每阵亡一个友方，自身防御+", true},
    {"暗抗+", false},
    {"生命百分比+", true, "生命+", "生命百+"},
    {"最小攻击百分比+", true, "最小攻击+"},
    {"最大攻击百分比+", true, "最大攻击+"},
    {"法攻百分比+", true, "法攻+"},
    {"施法率+", true},
    {"物理伤害百分比+", true, "物理伤害+"},
    {"技能伤害百分比+", true, "技能伤害+"},
    {"buff持续时间+", false},
    {"buff效果百分比+", true, "buff效果+"},
    {"debuff效果百分比+", true, "debuff效果+"},
    {"恢复百分比+", true, "恢复+"},
    {"掉落百分比+", true, "掉落+"},
    {"攻击百分比+", true, "攻击+"},
    {"物攻+", false},
    {"法防+", false},
    {"抗暴+", true},
    {"韧性+", false},
}};

const ListLabel* ListLabelOf(int32_t id) {
    // The range is checked before the cast, since 0 or a negative id would become a huge index. Id
    // 38 reads index 37, and 39 gives null.
    return id >= 1 && id <= kLastListId ? &kListLabels[static_cast<size_t>(id - 1)] : nullptr;
}

std::string_view AddLabel(const ListLabel& row) { return row.addLabel.empty() ? row.label : row.addLabel; }
// Falls back in two steps, from addLabel2 to addLabel to label. Id 22 has all three and gives
// "生命百+" here; id 23 has no second one and gives "最小攻击+"; id 1 has only "力量+".
std::string_view AddLabel2(const ListLabel& row) { return row.addLabel2.empty() ? AddLabel(row) : row.addLabel2; }

// An already whole double to int32, saturating instead of leaving the conversion undefined.
int32_t SaturatedInt(double whole) {
    // NaN is tested first because it fails both comparisons below and would reach the cast.
    if (std::isnan(whole)) return 0;
    // Both bounds are exact as doubles. 2147483648 is one above the largest int32, hence >=, while
    // -2147483648 still fits, hence < on the next line.
    if (whole >= 2147483648.0) return std::numeric_limits<int32_t>::max();
    if (whole < -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole);
}

// General format, at most 15 significant digits, exponent as "E+16".
std::string ListValue(double v) {
    char buf[40];
    // 40 characters hold the sign, 15 digits, the point and the exponent. The output does not
    // depend on the locale: 20.0 gives "20", 12.5 gives "12.5", and 1e16 gives "1e+16", whose "e"
    // is raised below.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    std::string out(buf, ec == std::errc() ? end : buf);
    std::replace(out.begin(), out.end(), 'e', 'E');
    return out;
}

void AppendListLine(std::string& out, std::string_view label, double value, bool percent) {
    out += label;
    out += ListValue(value);
    if (percent) out += '%';
    out += '\n';
}

} // namespace

std::string AITool::GetAttributeDesc(int32_t attLogic) {
    for (const NamedId& n : kNames)
        if (n.id == attLogic) return std::string(n.name);
    return {};
}

// Negative fractions move away from zero: -0.5 gives -1, where a plain cast would give 0.
int32_t AITool::changeNoDecimal(float x) { return SaturatedInt(std::floor(x)); }

std::string AITool::GetStaticAttribute(const std::vector<SkillAttributeVo>& atts, int32_t lv) {
    std::string out;
    for (const SkillAttributeVo& att : atts) {
        // Single precision throughout, product before sum, as the talent tables were tuned.
        const float grown = att.growValue * static_cast<float>(lv);
        const float sum = att.startValue + grown;
        // Rounded only after the sum, so fractions of growth add up over the levels: start 5,
        // growth 0.5 and lv 3 make 6.5, shown as 6, and type 12 then reads "暴击率+6%".
        const int32_t v = changeNoDecimal(sum);
        const auto* row = std::find_if(std::begin(kTalentTexts), std::end(kTalentTexts),
                                       [&](const TalentText& t) { return t.id == att.type; });
        if (row == std::end(kTalentTexts)) {
            // The slot gets the entry's raw start and growth values, not lv or the computed v.
            out += GetOtherStaticAttribute(att);
            continue;
        }
        out += row->before;
        if (!row->withValue) continue;
        out += std::to_string(v);
        out += row->after;
    }
    return out;
}

std::string AITool::GetOtherStaticAttribute(const SkillAttributeVo& att) {
    // Returns from the function with the script's text when the slot is filled; otherwise control
    // goes on to the empty text.
    PATCH_HOOK_RETURN(std::string, "AITool.GetOtherStaticAttribute", att.type, att.startValue, att.growValue);
    return {};
}

std::string AITool::GetAttribute(const std::vector<AttributeVo>& atts, bool ifBaifenbi) {
    std::string out;
    // Ids outside 1 to 38 are left out, so there can be fewer lines than attributes. Id 12 with
    // 5.5 gives "暴击率+5.5%" and a line end.
    for (const AttributeVo& att : atts)
        if (const ListLabel* row = ListLabelOf(att.attLogic))
            AppendListLine(out, row->label, att.attValue, row->rate || ifBaifenbi);
    return out;
}

std::string AITool::GetAttributeAdd(const std::vector<AttributeVo>& atts, const std::vector<AttributeVo>& atts2,
                                    bool ifBaifenbi) {
    std::string out;
    for (const AttributeVo& att : atts)
        if (const ListLabel* row = ListLabelOf(att.attLogic))
            AppendListLine(out, AddLabel(*row), att.attValue, row->rate || ifBaifenbi);
    // ifBaifenbi does not reach this list. Id 22 with 10 in both lists gives "生命+10%" and then
    // "生命百+10%", on separate lines.
    for (const AttributeVo& att : atts2)
        if (const ListLabel* row = ListLabelOf(att.attLogic)) AppendListLine(out, AddLabel2(*row), att.attValue, row->rate);
    return out;
}

std::vector<std::string> AITool::GetAttributeArr(const std::vector<AttributeVo>& atts) {
    std::vector<std::string> out;
    out.reserve(atts.size());
    for (const AttributeVo& att : atts) {
        // The entry is added before the lookup, so an id without a label keeps its empty text and
        // out[i] always belongs to atts[i].
        std::string& text = out.emplace_back();
        std::string_view label;
        bool rate = false;
        if (const ListLabel* row = ListLabelOf(att.attLogic)) {
            label = row->label;
            // The refining screen shows crit damage as a plain number.
            rate = row->rate && att.attLogic != AttributeDefine::criDamage_percent;
        } else if (att.attLogic == AttributeDefine::all_Defence) {
            // rate stays false here, so this text carries no percent sign.
            label = "物理防御和法术防御+";
        } else {
            continue;
        }
        text += label;
        // Cuts toward zero, unlike changeNoDecimal: -2.7 is shown as -2 here and would be -3
        // there.
        text += std::to_string(SaturatedInt(std::trunc(att.attValue)));
        if (rate) text += '%';
    }
    return out;
}
