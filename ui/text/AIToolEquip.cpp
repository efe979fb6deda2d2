/*
 * Builds the text of equipment attributes, orders equipment pieces and names body slots and frame
 * colours. The text methods look an attribute code up in one label table, whose group, kind or
 * rate flag then decides the arithmetic and the ending. The orderings go through WithRows, which
 * fetches the configuration rows of both pieces, and then compare keys in turn, a later key
 * counting only when the earlier ones tie. Rows come from StaticDataPool::instance, and text for a
 * sealed piece also needs the role level from DataPool.
 */
#include "ui/text/AITool.h"

#include "core/DataPool.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/text/EquipVo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <tuple>

namespace {

// How GetAttributeArr computes a value: seal only, strengthening and seal, plain, rate.
enum class ArrGroup { A, B, C, R };
// How GetEquipAttribute computes and ends a line.
enum class EquipKind { Plain, Strengthened, Rate };

// One attribute code with its wording for three texts: arrLabel and group serve GetAttributeArr,
// equipLabel and kind serve GetEquipAttribute, setLabel and setRate serve GetTaozhuangAttribute.
// The three are set independently, so a code can grow with the strengthen level in one text and be
// plain in another, as 15 does.
struct EquipLabel {
    int32_t id;
    std::string_view arrLabel;
    ArrGroup group;
    std::string_view equipLabel;
    EquipKind kind;
    std::string_view setLabel;
    bool setRate;
};

using G = ArrGroup;
using K = EquipKind;
// Found by id and not by position, because the codes jump from 38 to 60.
constexpr EquipLabel kLabels[] = {
    {1, "力量", G::A, "力量+", K::Plain, "件  力量+", false},
    {2, "敏捷", G::A, "敏捷+", K::Plain, "件  敏捷+", false},
    {3, "智力", G::A, "智力+", K::Plain, "件  智力+", false},
    {4, "体质", G::A, "体质+", K::Plain, "件  体质+", false},
    {5, "速度", G::A, "速度+", K::Plain, "件  速度+", false},
    {6, "生命", G::B, "生命+", K::Strengthened, "件  生命+", false},
    {7, "最小攻击", G::A, "最小攻击+", K::Plain, "件  最小攻击+", false},
    {8, "最大攻击", G::A, "最大攻击+", K::Plain, "件  最大攻击+", false},
    {9, "法攻", G::B, "法术攻击+", K::Strengthened, "件  法攻+", false},
    {10, "法防", G::A, "法防+", K::Plain, "件  法防+", false},
    {11, "防御", G::B, "物理防御+", K::Strengthened, "件  防御+", false},
    {12, "暴击率", G::R, "暴击率+", K::Rate, "件  暴击率+", true},
    {13, "暴击伤害", G::C, "暴击伤害+", K::Rate, "件  暴击伤害+", false},
    {14, "速度", G::B, "速度+", K::Strengthened, "件  速度+", false},
    {15, "破防", G::B, "破防+", K::Plain, "件  破防+", false},
    {16, "穿透", G::C, "穿透+", K::Plain, "件  穿透+", false},
    {17, "炎抗", G::C, "炎抗+", K::Plain, "件  炎抗+", false},
    {18, "冰抗", G::C, "冰抗+", K::Plain, "件  冰抗+", false},
    {19, "PVE每阵亡一个友方，自身攻击", G::R, "电抗+", K::Plain, "件  电抗+", false},
    {20, "PVP每阵亡一个友方，自身防御", G::R, "光抗+", K::Plain, "件  光抗+", false},
    {21, "暗抗", G::C, "暗抗+", K::Plain, "件  暗抗+", false},
    {22, "生命百分比", G::R, "生命百分比+", K::Rate, "件  生命百分比+", true},
    {23, "最小攻击百分比", G::R, "最小攻击百分比+", K::Rate, "件  最小攻击百分比+", true},
    {24, "最大攻击百分比", G::R, "最大攻击百分比+", K::Rate, "件  最大攻击百分比+", true},
    {25, "法攻百分比", G::R, "法攻百分比+", K::Rate, "件  法攻百分比+", true},
    {26, "施法率", G::R, "施法率+", K::Rate, "件  施法率+", true},
    {27, "物理伤害百分比", G::R, "物理伤害百分比+", K::Rate, "件  物理伤害百分比+", true},
    {28, "技能伤害百分比", G::R, "技能伤害百分比+", K::Rate, "件  技能伤害百分比+", true},
    {29, "buff持续时间", G::C, "buff持续时间+", K::Plain, "件  buff持续时间+", false},
    {30, "buff效果百分比", G::R, "buff效果百分比+", K::Rate, "件  buff效果百分比+", true},
    {31, "debuff效果百分比", G::R, "debuff效果百分比+", K::Rate, "件  debuff效果百分比+", true},
    {32, "恢复百分比", G::R, "恢复百分比+", K::Rate, "件  恢复百分比+", true},
    {33, "掉落百分比", G::R, "掉落百分比+", K::Rate, "件  掉落百分比+", true},
    {34, "攻击百分比", G::R, "攻击百分比+", K::Rate, "件  攻击百分比+", true},
    {35, "物攻", G::B, "物攻+", K::Strengthened, "件  物攻+", false},
    {36, "法防", G::B, "法术防御+", K::Strengthened, "件  法防+", false},
    {37, "抗暴", G::R, "抗暴+", K::Rate, "件  抗暴+", true},
    {38, "韧性", G::A, "韧性+", K::Plain, "件  韧性+", false},
    {60, "全防", G::A, "物理防御和法术防御+", K::Plain, "件  物理防御和法术防御+", false},
};

// Null means the code has no label, and the callers then leave the attribute out or return an
// empty result.
const EquipLabel* LabelOf(int32_t id) {
    for (const EquipLabel& l : kLabels)
        if (l.id == id) return &l;
    return nullptr;
}

// Toward zero, saturating at the int32 range; NaN gives 0.
int32_t Cut(double v) {
    if (std::isnan(v)) return 0;
    // The bounds come before the cast because converting a double outside the int32 range is
    // undefined behaviour.
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// General format, at most 15 significant digits.
std::string General(double v) {
    char buf[40];
    // to_chars ignores the locale, so the decimal separator stays a dot. 12.0 gives 12, 2.5 gives
    // 2.5 and 1e20 gives 1E+20 after the replacement below.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    std::string out(buf, ec == std::errc() ? end : buf);
    std::replace(out.begin(), out.end(), 'e', 'E');
    return out;
}

// Null covers both tables that are not there and an unknown id. Each miss logs an error, so
// sorting a list with such pieces logs on each comparison they take part in.
const StaticEquipVo* RowOf(const EquipVo& vo) {
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticEquipVo* row =
        tables && tables->staticEquipPool ? tables->staticEquipPool->GetStaticDataVo(vo.equipTemlateId) : nullptr;
    if (!row) plat::Log::Error("AITool: no equipment row " + std::to_string(vo.equipTemlateId));
    return row;
}

// Sort weight of a slot code, larger weights being the higher rank: 9 comes out on top, then 7, 8,
// 2, 1, 3, 5, 6 and 4. Codes outside 1 to 9 weigh 0, below all of these.
int SlotRank(int32_t wareType) {
    static constexpr int kRanks[] = {0, 5, 6, 4, 1, 3, 2, 8, 7, 9};
    return wareType >= 1 && wareType <= 9 ? kRanks[wareType] : 0;
}

// -1 when a sorts first by a key whose larger value goes first, 1 when after, 0 on a tie.
int HigherFirst(int64_t a, int64_t b) { return a > b ? -1 : a < b ? 1 : 0; }
// Negating is enough because HigherFirst gives only -1, 0 or 1.
int LowerFirst(int64_t a, int64_t b) { return -HigherFirst(a, b); }

// Runs an order over both rows; pieces without a row go after those with one.
template <class F>
int WithRows(const EquipVo& h1, const EquipVo& h2, F&& keys) {
    const StaticEquipVo* r1 = RowOf(h1);
    const StaticEquipVo* r2 = RowOf(h2);
    // With only the first row present the result is -1, with only the second 1, with neither 0.
    // The keys function therefore receives two existing rows and needs no null check.
    if (!r1 || !r2) return r1 ? -1 : r2 ? 1 : 0;
    return keys(*r1, *r2);
}

// SortEquip's keys before the strengthen level.
int SortEquipRowKeys(const StaticEquipVo& a, const StaticEquipVo& b) {
    if (int c = HigherFirst(a.color, b.color)) return c;
    if (int c = HigherFirst(a.zhuangdeng, b.zhuangdeng)) return c;
    if (int c = HigherFirst(a.zhuanshen, b.zhuanshen)) return c;
    if (int c = HigherFirst(SlotRank(a.wareType), SlotRank(b.wareType))) return c;
    // With the id compared last, a tie means that both pieces have the same row id, and only then
    // does the caller's strengthen level count.
    return HigherFirst(a.id, b.id);
}

} // namespace

// Returns the label and the value text, or an empty list for an unknown code or a sealed piece
// without a row. A sealed piece shows its value scaled by role level over required level, with the
// full value in brackets. For group B, value 200 at strengthen level 10 is 220 in full; role level
// 30 of a required 60 makes it "110(220)". Without vo, neither strengthening nor seal applies.
std::vector<std::string> AITool::GetAttributeArr(const AttributeVo& atts, const EquipVo* vo, bool ifTaoZhuang) {
    const EquipLabel* label = LabelOf(atts.attLogic);
    if (!label) return {};
    int32_t L = 0;
    float s = 1;
    if (vo) {
        // Set bonuses do not grow with the piece's strengthen level, but the seal below still
        // applies to them.
        L = ifTaoZhuang ? 0 : vo->strengLevel;
        if (vo->fengying) {
            const StaticEquipVo* row = RowOf(*vo);
            if (!row) return {};
            if (row->zhuangdeng <= 0) {
                // A ratio by a level requirement of 0 would print NaN or infinity.
                plat::Log::Error("AITool: sealed equipment row " + std::to_string(row->id) +
                                 " has no level requirement; shown unsealed");
            } else {
                const int level = DataPool::instance ? DataPool::instance->roleVo.level : 0;
                // Both sides are cast first, since integer division would turn 30 of 60 into 0.
                // Without a DataPool the level is 0 and so is the ratio.
                s = static_cast<float>(level) / static_cast<float>(row->zhuangdeng);
                // The cap keeps a role above the requirement from seeing more than the full value.
                // It also lets s < 1 below stand for "the seal reduces this value".
                if (s > 1) s = 1;
            }
        }
    }
    const double v = atts.attValue;
    std::string text;
    switch (label->group) {
    case ArrGroup::A:
        text = std::to_string(Cut(v * s));
        if (s < 1) text += "(" + std::to_string(Cut(v)) + ")";
        break;
    case ArrGroup::B: {
        const double full = v * (L + 100) / 100;
        text = std::to_string(Cut(full * s));
        if (s < 1) text += "(" + std::to_string(Cut(full)) + ")";
        break;
    }
    // Groups C and R use neither the seal ratio nor the strengthen level.
    case ArrGroup::C: text = std::to_string(Cut(v)); break;
    case ArrGroup::R: text = std::to_string(Cut(v)) + "%"; break;
    }
    return {std::string(label->arrLabel), std::move(text)};
}

// Writes one line for each attribute with a known code, in list order, each ending in a newline,
// the last one too. The seal plays no part here, unlike in GetAttributeArr. For a strengthened
// attribute the level is applied before changeNoDecimal: 200 at level 10 goes in as 220.
std::string AITool::GetEquipAttribute(const EquipVo& vo) {
    std::string out;
    for (const AttributeVo& att : vo.attributes) {
        const EquipLabel* label = LabelOf(att.attLogic);
        if (!label) continue;
        const float value = static_cast<float>(att.attValue);
        out += label->equipLabel;
        switch (label->kind) {
        case EquipKind::Plain: out += std::to_string(changeNoDecimal(value)) + "\n"; break;
        case EquipKind::Strengthened:
            out += std::to_string(changeNoDecimal(value * static_cast<float>(vo.strengLevel + 100) / 100.0f)) +
                   "(可强化)\n";
            break;
        case EquipKind::Rate: out += std::to_string(changeNoDecimal(value)) + "%\n"; break;
        }
    }
    return out;
}

// Puts the piece count before the label: 3 pieces with code 22 and value 10 give "3件  生命百分比+10%".
// The value keeps its decimals, where GetAttributeArr cuts them off.
std::string AITool::GetTaozhuangAttribute(const TaozhuangAttributeVo& atts) {
    const EquipLabel* label = LabelOf(atts._att.attLogic);
    if (!label) return {};
    std::string out = std::to_string(atts.num);
    out += label->setLabel;
    out += General(atts._att.attValue);
    if (label->setRate) out += '%';
    return out;
}

// Negative when h1 goes first. The last key is one-sided: with equal rows, levels 5 and 3 give 1
// but 3 and 5 give 0. SortEquipLess has the order that holds in both directions.
int AITool::SortEquip(const EquipVo& h1, const EquipVo& h2) {
    return WithRows(h1, h2, [&](const StaticEquipVo& a, const StaticEquipVo& b) {
        if (int c = SortEquipRowKeys(a, b)) return c;
        // The hero screen acts only on -1, so the last key never gives it.
        return h1.strengLevel > h2.strengLevel ? 1 : 0;
    });
}

// A strict order as std::sort requires: equal pieces give false both ways round, and pieces
// without a row tie with each other behind the rest. Among equal rows the higher strengthen level
// goes first.
bool AITool::SortEquipLess(const EquipVo& h1, const EquipVo& h2) {
    const int c = WithRows(h1, h2, [&](const StaticEquipVo& a, const StaticEquipVo& b) {
        if (int k = SortEquipRowKeys(a, b)) return k;
        return HigherFirst(h1.strengLevel, h2.strengLevel);
    });
    return c < 0;
}

// Not the exact reverse of SortEquip: it leaves out zhuangdeng, zhuanshen and the strengthen
// level. Pieces without a row still go last, because WithRows settles that before the keys run.
int AITool::SortEquipDesc(const EquipVo& h1, const EquipVo& h2) {
    return WithRows(h1, h2, [](const StaticEquipVo& a, const StaticEquipVo& b) {
        if (int c = LowerFirst(a.color, b.color)) return c;
        if (int c = LowerFirst(SlotRank(a.wareType), SlotRank(b.wareType))) return c;
        return LowerFirst(a.id, b.id);
    });
}

int AITool::SortByZhuangDeng(const EquipVo& h1, const EquipVo& h2) {
    return WithRows(h1, h2, [&](const StaticEquipVo& a, const StaticEquipVo& b) {
        // One step of colour weighs as much as three of zhuangdeng: 50 with colour 5 makes 65 and
        // goes before 52 with colour 4, which makes 64. The sums are taken in 64 bits so that they
        // cannot overflow.
        if (int c = HigherFirst(int64_t(a.zhuangdeng) + 3 * int64_t(a.color), int64_t(b.zhuangdeng) + 3 * int64_t(b.color)))
            return c;
        if (int c = HigherFirst(a.color, b.color)) return c;
        return HigherFirst(h1.strengLevel, h2.strengLevel);
    });
}

// Here zhuangdeng decides alone and colour only breaks ties, so 52 goes before 50 whatever the
// colours, unlike in SortByZhuangDeng.
int AITool::SortEquipByStrenth(const EquipVo& h1, const EquipVo& h2) {
    return WithRows(h1, h2, [&](const StaticEquipVo& a, const StaticEquipVo& b) {
        if (int c = HigherFirst(a.zhuangdeng, b.zhuangdeng)) return c;
        if (int c = HigherFirst(a.color, b.color)) return c;
        return HigherFirst(h1.strengLevel, h2.strengLevel);
    });
}

// The rows are not compared, yet they are still looked up, so a piece without a row goes last
// whatever its zhanli.
int AITool::SortEquipByZhanLi(const EquipVo& h1, const EquipVo& h2) {
    return WithRows(h1, h2, [&](const StaticEquipVo&, const StaticEquipVo&) { return HigherFirst(h1.zhanli, h2.zhanli); });
}

// Returns the front piece unless a later one has a lower colour and a zhuangdeng more than 10
// higher; the earliest such piece wins. With the front at colour 5 and 40, a piece of colour 4
// replaces it at 51 but not at 50. An empty list gives null, and the result is one of the list's
// own pointers.
EquipVo* AITool::GetPowerfulEquip(const std::vector<EquipVo*>& arr) {
    if (arr.empty()) return nullptr;
    EquipVo* first = arr.front();
    const StaticEquipVo* ref = first ? RowOf(*first) : nullptr;
    // Without a row for the front piece there is nothing to measure against, so it is returned as
    // it is, even when null.
    if (!ref) return first;
    // Each candidate is measured against the first piece, not against the best so far.
    for (size_t i = 1; i < arr.size(); ++i) {
        if (!arr[i]) continue;
        const StaticEquipVo* row = RowOf(*arr[i]);
        // Widening one operand makes the whole subtraction 64-bit.
        if (row && row->color < ref->color && int64_t(row->zhuangdeng) - ref->zhuangdeng > 10) return arr[i];
    }
    return first;
}

std::string AITool::GetBodyWareType(const StaticEquipVo& staticEquip) {
    static constexpr std::string_view kNames[] = {"", "头", "身体", "肩膀", "鞋子", "项链", "戒指", "主手", "副手", "双手"};
    const int t = staticEquip.wareType;
    return t >= 1 && t <= 9 ? std::string(kNames[t]) : std::string();
}

// Covers slots 1 to 8; code 9, which has a name in GetBodyWareType, gives an empty string here.
std::string AITool::GetBodyWareSprite(int type) {
    static constexpr std::string_view kSprites[] = {"",
                                                    "img_buwei_toukui",
                                                    "img_buwei_yifu",
                                                    "img_buwei_jianjia",
                                                    "img_buwei_xiezi",
                                                    "img_buwei_xianglian",
                                                    "img_buwei_jiezhi",
                                                    "img_buwei_wuqi",
                                                    "img_buwei_fushou"};
    return type >= 1 && type <= 8 ? std::string(kSprites[type]) : std::string();
}

// Positions count from 1 and share prefixes in pairs: 1 with 6, 2 with 5, 3 with 4 and 7 with 8.
std::string AITool::GetBodyFramePrefix(int pos) {
    static constexpr std::string_view kPrefix[] = {"img_zuo2_", "img_zuo3_", "img_zuo4_", "img_zuo4_",
                                                   "img_zuo3_", "img_zuo2_", "img_zuo1_", "img_zuo1_"};
    return pos >= 1 && pos <= 8 ? std::string(kPrefix[pos - 1]) : std::string();
}

// Colours count from 1 here, so 0 gives an empty word, although GetColorBg treats 0 like 7.
std::string AITool::GetFrameColorWord(int color) {
    static constexpr std::string_view kWords[] = {"bai", "lv", "lan", "zi", "cheng", "hong", "yin"};
    return color >= 1 && color <= 7 ? std::string(kWords[color - 1]) : std::string();
}
