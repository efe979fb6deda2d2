/*
 * Pins down the texts and numbers that AITool and TableCells make from attribute data. Small
 * helpers build the records, and tables of cases compare complete strings, so a changed sign,
 * percent mark or line break fails a case. The functions round in different ways: some floor, one
 * cuts toward zero and others print up to 15 digits. The last test fills a slot in the shared hook
 * registry and has to empty it again, because that registry outlives the test.
 */
#include <gtest/gtest.h>

#include "platform/script/PatchHooks.h"
#include "platform/script/ScriptEnv.h"
#include "startup/config/TableCells.h"
#include "support/LogCapture.h"
#include "ui/text/AITool.h"

#include <cmath>
#include <limits>

namespace {

SkillAttributeVo Skill(int32_t type, float start, float grow) {
    SkillAttributeVo s;
    s.type = type;
    s.startValue = start;
    s.growValue = grow;
    return s;
}

// Goes through ParseValue with a float, so 5.7f is stored as the double 5.699999809265137, as a
// table column would give it.
AttributeVo Att(int32_t id, float value) {
    AttributeVo a;
    a.ParseValue(id, value);
    return a;
}

// A double value that did not come through single precision (a server message).
AttributeVo AttD(int32_t id, double value) {
    AttributeVo a;
    a.attLogic = id;
    a.attValue = value;
    return a;
}

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

} // namespace

// Several ids may share one name (5 and 14, 10 and 36). Ids without a name, including zero,
// negatives and gaps such as 39, give an empty string.
TEST(AttributeRecords, NamesOfIds) {
    const struct {
        int32_t id;
        const char* name;
    } cases[] = {
        {1, "力量"}, {5, "速度"}, {14, "速度"}, {10, "法防"}, {36, "法防"}, {19, "电抗"}, {38, "韧性"},
        {54, "法防百分比"}, {59, "恢复受到伤害的"}, {60, "全防"}, {98, "全攻百分比"},
        {0, ""}, {-1, ""}, {39, ""}, {53, ""}, {61, ""}, {82, ""}, {99, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(AITool::GetAttributeDesc(c.id), c.name) << c.id;
}

// Rounding is a floor, not a cut toward zero, so -0.5 becomes -1. Values beyond int32 stop at its
// limits and NaN gives 0, since a plain cast of either would be undefined behaviour.
TEST(AttributeRecords, ChangeNoDecimalRoundsDownAndSaturates) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float x;
        int32_t want;
    } cases[] = {
        {2.999f, 2}, {3.0f, 3}, {0.0f, 0}, {-0.5f, -1}, {-1.5f, -2}, {-2.0f, -2},
        {1e20f, kMax}, {-1e20f, kMin}, {inf, kMax}, {-inf, kMin}, {std::nanf(""), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(AITool::changeNoDecimal(c.x), c.want) << c.x;
}

TEST(AttributeRecords, ColumnValuesArriveInSinglePrecision) {
    std::vector<AttributeVo> list = TableCells::AttributeListOf("12|5.7#6|120", 3);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].attLogic, 12);
    // The exact comparison is deliberate: 5.7 parsed directly as a double would not equal this
    // widened float.
    EXPECT_EQ(list[0].attValue, 5.699999809265137);
    EXPECT_EQ(list[1].attValue, 120.0);
    // A cell of zeros stands for no attributes in either spelling, whereas a cell with a missing
    // or non-numeric value throws.
    EXPECT_TRUE(TableCells::AttributeListOf("0|0", 3).empty());
    EXPECT_TRUE(TableCells::AttributeListOf("0#0", 3).empty());
    EXPECT_THROW(TableCells::AttributeListOf("12|x", 3), TableCellError);
    EXPECT_THROW(TableCells::AttributeListOf("12", 3), TableCellError);
    AttributeVo blank;
    EXPECT_EQ(blank.attLogic, 0);
    EXPECT_EQ(blank.attValue, 0.0);
}

// The number is start plus grow times level, floored: 10 + 2.5 * 3 = 17.5 gives 17, and level 0
// leaves the start value. The plus sign is fixed text, so a negative value reads "+-1%". Type 70
// has a sentence that doesn't use the number. A sum too large for a float becomes infinity and is
// shown as the int32 maximum. Types without a text add nothing and don't stop the entries after
// them.
TEST(AttributeTexts, TalentTextAtALevel) {
    const struct {
        std::vector<SkillAttributeVo> atts;
        int32_t lv;
        std::string want;
    } cases[] = {
        {{Skill(1, 10, 2.5f)}, 3, "力量+17"},
        {{Skill(1, 10, 2.5f)}, 0, "力量+10"},
        {{Skill(1, 10, 2.5f), Skill(6, 100, 10)}, 1, "力量+12生命+110"},
        // float: 0.7f * 10 rounds to exactly 7; in double it would floor to 6
        {{Skill(4, 0, 0.7f)}, 10, "体质+7"},
        {{Skill(12, -0.5f, 0)}, 0, "暴击率+-1%"},
        {{Skill(31, 3, 0)}, 0, "debuff效果百分比+3"},
        {{Skill(21, 5, 0)}, 0, "本局战斗内释放技能时，偷窃目标当前5%的法术攻击，可叠加"},
        {{Skill(78, 5, 1)}, 2, "7%概率增加一个攻击单位"},
        {{Skill(70, 5, 1)}, 2, "每损失1%的血量，提升自身物理攻击1%，上限为300%，直到战斗结束"},
        {{Skill(59, 20, 0), Skill(60, 8, 0)}, 0, "恢复受到伤害的20%生命全防御+8"},
        {{Skill(1, 3e38f, 3e38f)}, 10, "力量+2147483647"},
        {{Skill(76, 5, 1)}, 1, ""},
        {{Skill(82, 5, 1)}, 1, ""},
        {{Skill(0, 0, 0), Skill(-4, 1, 1), Skill(45, 1, 1), Skill(80, 1, 1)}, 1, ""},
        {{Skill(76, 5, 1), Skill(2, 5, 1)}, 1, "敏捷+6"},
        {{}, 4, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(AITool::GetStaticAttribute(c.atts, c.lv), c.want) << c.want;
}

// Each known attribute gives one line ending in a line break, and unknown ids give none, even with
// the percent flag set. The flag adds a percent sign to an id that has none of its own, such as 6.
// Numbers keep up to 15 significant digits, so the widened 5.7f shows as 5.69999980926514, and
// very large or small ones switch to exponent form.
TEST(AttributeTexts, AttributeLines) {
    const struct {
        std::vector<AttributeVo> atts;
        bool percent;
        std::string want;
    } cases[] = {
        {{Att(6, 120)}, false, "生命+120\n"},
        {{Att(12, 5)}, false, "暴击率+5%\n"},
        {{Att(6, 120)}, true, "生命+120%\n"},
        {{Att(12, 5.7f), Att(29, 0.5f)}, false, "暴击率+5.69999980926514%\n" "buff持续时间+0.5\n"},
        {{Att(39, 3), Att(22, 2), Att(60, 1), Att(0, 1), Att(19, 4)}, false,
         "生命百分比+2%\n" "PVE每阵亡一个友方，自身攻击+4%\n"},
        {{AttD(6, 1e16), AttD(6, 0.00001), AttD(6, 123456789012345678.0), AttD(6, -3.25)}, false,
         "生命+1E+16\n" "生命+1E-05\n" "生命+1.23456789012346E+17\n" "生命+-3.25\n"},
        {{}, true, ""},
        {{Att(39, 1), Att(58, 2), Att(98, 3)}, true, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(AITool::GetAttribute(c.atts, c.percent), c.want) << c.want;
}

// Lines of the first list come before those of the second, and equal ids are not summed. The
// percent flag acts on the first list only: 力量 gets a percent sign there, while 生命 in the second
// stays plain. The lists also name id 22 differently, 生命 in the first and 生命百 in the second.
TEST(AttributeTexts, AttributeLinesOfTwoLists) {
    const struct {
        std::vector<AttributeVo> atts, atts2;
        bool percent;
        std::string want;
    } cases[] = {
        {{Att(22, 2), Att(1, 3)}, {}, false, "生命+2%\n" "力量+3\n"},
        {{Att(1, 3)}, {}, true, "力量+3%\n"},
        {{}, {Att(22, 2)}, false, "生命百+2%\n"},
        {{}, {Att(6, 100), Att(5, 1), Att(14, 2)}, true, "生命+100\n" "速度+1\n" "速度+2\n"},
        {{Att(34, 5)}, {Att(34, 6), Att(39, 1), Att(60, 2), Att(0, 3)}, false, "攻击+5%\n" "攻击+6%\n"},
        {{Att(6, 1)}, {Att(6, 2)}, false, "生命+1\n" "生命+2\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(AITool::GetAttributeAdd(c.atts, c.atts2, c.percent), c.want) << c.want;
}

// The result has one entry per attribute, with an empty string for an unknown id, so positions
// still match the input. Here the value is cut toward zero, so -7.9 gives -7, where
// changeNoDecimal would give -8.
TEST(AttributeTexts, OneTextPerAttribute) {
    using Texts = std::vector<std::string>;
    const struct {
        std::vector<AttributeVo> atts;
        Texts want;
    } cases[] = {
        {{Att(1, 7.9f), Att(45, 3), Att(60, 12)}, {"力量+7", "", "物理防御和法术防御+12"}},
        {{Att(1, -7.9f)}, {"力量+-7"}},
        {{Att(12, 5), Att(13, 50), Att(22, 3)}, {"暴击率+5%", "暴击伤害+50", "生命百分比+3%"}},
        {{Att(39, 1), Att(59, 1), Att(0, 1), Att(61, 1), Att(98, 1)}, {"", "", "", "", ""}},
        {{AttD(6, 1e12), AttD(6, -1e12)}, {"生命+2147483647", "生命+-2147483648"}},
        {{}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(AITool::GetAttributeArr(c.atts), c.want);
}

TEST(AttributeTexts, AScriptGivesTheTextOfAnUnknownTalent) {
    plat::PatchHooks& hooks = plat::PatchHooks::Shared();
    plat::ScriptEnv& env = plat::ScriptEnv::Shared();
    // The script receives the raw start and grow values, not the value at the level. It is asked
    // only for types without a built-in text, so 力量 between the two scripted entries keeps its
    // own.
    ASSERT_TRUE(env.Run(R"(PatchHook("AITool.GetOtherStaticAttribute", function(type, start, grow)
        return "[" .. type .. "," .. start .. "," .. grow .. "]" end))", "patch"));
    EXPECT_EQ(AITool::GetStaticAttribute({Skill(76, 5, 2.5f), Skill(1, 1, 0), Skill(83, 0.5f, 0)}, 1),
              "[76,5,2.5]力量+1[83,0.5,0]");

    // A script that returns a number instead of a string counts as giving no text, and the mistake
    // is logged under the slot's name.
    testsupport::LogCapture log;
    ASSERT_TRUE(env.Run("PatchHook('AITool.GetOtherStaticAttribute', function() return 7 end)", "patch"));
    EXPECT_EQ(AITool::GetOtherStaticAttribute(Skill(76, 1, 1)), "");
    EXPECT_TRUE(log.Contains("AITool.GetOtherStaticAttribute returned a value of the wrong kind"));

    // Emptying the slot brings back the empty text and keeps the script from leaking into later
    // tests through the shared registry.
    hooks.Clear("AITool.GetOtherStaticAttribute");
    EXPECT_EQ(AITool::GetStaticAttribute({Skill(76, 5, 2.5f)}, 1), "");
}
