/*
 * Checks the texts built for skills: descriptions with level-dependent numbers, target phrases and
 * effect lists. Most tests are tables of input and exact expected text, so a changed separator or
 * rounding shows up at once. Effects the native code has no words for go to two script slots,
 * which are shared state and must be emptied after use. The last test goes the other way and calls
 * the native functions from a script.
 */
#include <gtest/gtest.h>

#include "battle/skilltext/SkillDefine.h"
#include "battle/skilltext/SkillDefineScripts.h"
#include "platform/script/PatchHooks.h"
#include "platform/script/ScriptEnv.h"
#include "startup/config/StaticSkillPool.h"
#include "startup/config/TableCodec.h"
#include "support/LogCapture.h"

namespace {

// Effects written as in the skill table: items "type|p1|p2..." joined by "#".
std::vector<SkillEffectVo> Effects(std::string_view column) {
    std::vector<SkillEffectVo> list;
    // An empty column gives no effects at all, which the empty-text cases rely on.
    if (column.empty()) return list;
    TableCodec::SplitEach(column, '#', [&](std::string_view item) { list.emplace_back(item, 7); });
    return list;
}

// The id 101 turns up in the expected log message. A skillParam of nullopt is a skill without the
// column, as opposed to one with bad content.
StaticSkillVo Skill(std::vector<std::string> descs, std::optional<std::string> skillParam) {
    StaticSkillVo skill;
    skill.templateId = 101;
    skill.descs = std::move(descs);
    skill.skillParam = std::move(skillParam);
    return skill;
}

// Fills the two script slots for a test and empties them afterwards.
class ScriptTexts {
public:
    explicit ScriptTexts(const std::string& script) {
        plat::PatchHooks::Shared();
        EXPECT_TRUE(plat::ScriptEnv::Shared().Run(script, "SkillTexts"));
    }
    // The slots belong to a shared object and would outlive the test. Texts left in them would
    // fill pieces that other tests expect to be empty.
    ~ScriptTexts() {
        plat::PatchHooks::Shared().Clear("SkillDefine.GetOtherEftString");
        plat::PatchHooks::Shared().Clear("SkillDefine.GetOtherEftBuffString");
    }
};

} // namespace

// The value is first rounded to hundredths, then cut toward zero. So 0.999 becomes 1.00 and gives
// 1, 0.994 becomes 0.99 and gives 0, and -1.5 gives -1 rather than -2.
TEST(SkillDefine, ChangeTwoDecimalRoundsHundredthsHalfToEvenThenCuts) {
    struct Case {
        float x;
        int32_t expected;
    } cases[] = {{0.999f, 1}, {1.5f, 1}, {2.0f, 2}, {-1.5f, -1}, {12.996f, 13}, {0.994f, 0}, {-0.999f, -1}, {135.0f, 135}};
    for (const auto& c : cases) EXPECT_EQ(SkillDefine::changeTwoDecimal(c.x), c.expected) << c.x;
}

// Each number is base + growth * level, raised by addPercent: "10|2" at level 3 with 50 gives (10
// + 6) * 1.5 = 24. Pair n follows part n, surplus pairs are dropped, and a single part gets no
// number. The last number, with no part after it, keeps its decimals, as the 2.5 behind B shows. A
// result of -0.8 is cut to 0 without a minus sign.
TEST(SkillDefine, SkillDescFillsColouredNumbersBetweenTheParts) {
    struct Case {
        std::vector<std::string> descs;
        std::optional<std::string> skillParam;
        int32_t lv;
        float addPercent;
        const char* expected;
    } cases[] = {
        {{"只有一段"}, "10|2", 3, 50, "只有一段"},
        {{"造成", "伤害"}, "10|2", 3, 50, "造成[17F388]24[-]伤害"},
        // the cut to a whole number is skipped only when the next part holds "%"
        {{"提升", "点"}, "1|0.5", 3, 0, "提升[17F388]2[-]点"},
        {{"提升", "%攻击"}, "1|0.5", 3, 0, "提升[17F388]2.5[-]%攻击"},
        {{"A", "B"}, "1|0.5#1|0.5", 3, 0, "A[17F388]2[-]B[17F388]2.5[-]"},
        {{"A", "B", "C"}, "4|1", 1, 0, "A[17F388]5[-]BC"},
        {{"A", "B"}, "4|1#7|7#9|9", 1, 0, "A[17F388]5[-]B[17F388]14[-]"},
        {{"A", "B"}, std::nullopt, 1, 0, "AB"},
        {{"A", "%"}, "0.1|0.2", 1, 0, "A[17F388]0.3[-]%"},
        {{"A", "B"}, "-1|0.2", 1, 0, "A[17F388]0[-]B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SkillDefine::GetSkillDesc(Skill(c.descs, c.skillParam), c.lv, c.addPercent), c.expected)
            << c.descs[0] << " / " << c.skillParam.value_or("-");
    }
}

TEST(SkillDefine, SkillDescLeavesOutTheNumberOfABadPairAndLogsIt) {
    testsupport::LogCapture log;
    // Only the number of the bad pair is lost. The second pair keeps its place after B and gives 2
    // + 1 = 3; the log counts items from 0.
    EXPECT_EQ(SkillDefine::GetSkillDesc(Skill({"A", "B", "C"}, "x|1#2|1"), 1, 0), "AB[17F388]3[-]C");
    EXPECT_TRUE(log.Contains("Skill 101: skillParam item 0 \"x|1\""));
}

// For id 1 the side decides between self and enemy, and the number is ignored. Ids without a
// phrase, such as 0 and 18, give an empty string.
TEST(SkillDefine, TargetStringNamesTheAddressees) {
    struct Case {
        int32_t tId, tNum;
        const char* tName;
        const char* expected;
    } cases[] = {
        {1, 5, "友方", "对自身"},       {1, 1, "敌方", "对敌方"},
        {2, 3, "敌方", "对随机3名敌方"}, {5, 2, "友方", "对后排2名友方"},
        {17, 1, "敌方", "对身上有Buff数量最多的1名敌方"},
        {18, 1, "敌方", ""},           {0, 1, "敌方", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SkillDefine::GetTargetString(c.tId, c.tNum, c.tName), c.expected) << c.tId;
}

// A hit shows base + growth * level as a percentage: 1.2 + 0.05 * 3 is 135%. A chance is written
// only below 100, so 99 shows while 100 and 150 do not. The growth step differs by effect type,
// some using the level and others level - 1, so check the rows for a type before changing its
// formula.
TEST(SkillDefine, EffectStringJoinsOnePiecePerEffect) {
    struct Case {
        const char* efts;
        int32_t lv, attackTime;
        const char* expected;
    } cases[] = {
        {"1|1.2|0.05#3|6|0|0|2|80", 3, 1, "造成135%物理伤害;80%概率附加2回合眩晕"},
        {"1|1.2|0.05#3|6|0|0|2|80", 3, 3, "造成3次伤害,每次135%物理伤害;80%概率附加2回合眩晕"},
        // extra damage grows with level - 1, the hit with the level
        {"1|1.2|0.05#3|6|0|0|2|80#5|100|10", 3, 1, "造成135%物理伤害,并追加120伤害;80%概率附加2回合眩晕"},
        // the extra text follows every damage piece
        {"1|1|0#15|0.5|0.1#4|2|0", 2, 1, "造成100%物理伤害;并追加智力*60%伤害;造成200%法术伤害;并追加智力*60%伤害;"},
        {"9|1|0#22|0.2|0#19|5|1", 2, 2,
         "造成2次伤害,每次100%法术伤害;并追加力量*20%伤害;,每一个兽人伙伴增加6%概率;"},
        // at level 1 a buff is its base value, a hit already has one growth step
        {"1|1.2|0.05#3|2|15|5|3|100", 1, 1, "造成125%物理伤害;附加3回合降低15%物理防御;"},
        {"3|42|10|1|2|100", 2, 1, "附加2回合全攻击、速度增加11%,全防御增加22%;"},
        {"3|56|30|0|3|150", 1, 1, "附加每回合流失30点生命,持续3回合"},
        {"3|4|0|0|1|99", 1, 1, "99%概率附加驱散敌对增益状态;"},
        {"2|0.8", 3, 1, "恢复80%法术攻击的生命值;"},
        {"2|0.8#12|50|5", 3, 1, "恢复80%法术攻击的生命值,并追加60恢复;"},
        {"13|300#14|20", 1, 1, "造成300神圣伤害;反弹20%伤害;"},
        {"16|5|1#23|10|2#24|30|0", 2, 1, "造成7%当前生命伤害;恢复14%当前生命;恢复受到伤害30%生命;"},
        {"17|1.5", 1, 1,
         "造成150%物理伤害;若攻击时对方生命少于50%，伤害翻倍，若攻击时造成对方死亡，则随机挑选一个目标再次攻击;"},
        {"18|1.1", 1, 1, "造成110%法术伤害;对女性造成的伤害增加50%;"},
        {"20|1.5|0|5", 1, 1, "造成150%物理伤害;对龙族造成的伤害增加50%;"},
        {"21|10|5", 3, 1, "驱散目标所有增益效果，一场战斗中每驱散一个增益效果为自身增加20攻击力，最多50层"},
        {"25|10|5#26|8|1", 2, 1, "驱散增益类buff，每驱散一个buff，增加自身法术防御20若攻击暴击，则追加10%血量上限伤害;"},
        {"27|1|0.1", 2, 4, "造成120%物理伤害;若目标被技能杀死，则改变目标再发动一次攻击"},
        {"", 3, 1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SkillDefine::GetEftString(Effects(c.efts), c.lv, c.attackTime), c.expected) << c.efts;
}

TEST(SkillDefine, EffectsWithoutTextComeFromTheScriptSlots) {
    // The same effects are run twice, first with empty slots and then with scripts. The order
    // matters, because the slots stay filled until texts goes out of scope.
    const auto efts = Effects("99|7|0.5#3|58|0|0|2|100#3|59|4|0|2|50#3|80|0|0|1|30#5|10|0");
    // No script: those pieces are empty, chance prefixes stay.
    EXPECT_EQ(SkillDefine::GetEftString(efts, 2, 1), "50%概率30%概率");

    // Lua counts from 1 and param[1] is the effect type, so param[2] is the first number after it.
    // The first function serves whole effects, the second buffs of type 3, whose param[2] is the
    // buff kind.
    ScriptTexts texts(R"(
        PatchHook("SkillDefine.GetOtherEftString", function(vo, level)
          return "<" .. vo.eftType .. ":" .. vo.param[2] .. ":" .. vo.param[3] .. ":" .. vo.lastOne .. ":" .. level .. ">"
        end)
        PatchHook("SkillDefine.GetOtherEftBuffString", function(vo, level)
          return "[kind " .. vo.param[2] .. " lv " .. level .. "]"
        end))");
    // The type 5 item is normally folded into a hit before it. With no hit in this list it goes to
    // the script like an unknown type.
    EXPECT_EQ(SkillDefine::GetEftString(efts, 2, 1),
              "<99:7:0.5:0.5:2>[kind 58 lv 2]50%概率[kind 59 lv 2]30%概率[kind 80 lv 2]<5:10:0:0:2>");
}

// Missing numbers read as 0, so "3|6" becomes a 0% chance for 0 turns. A race outside 0 to 7 loses
// only its name, and the rest of the sentence stays.
TEST(SkillDefine, MalformedEffectsAreLoggedAndStillGiveText) {
    struct Case {
        const char* efts;
        const char* expected;
        const char* logged;
    } cases[] = {
        {"3|6", "0%概率附加0回合眩晕", "Skill effect of type 3 has 2 numbers, its text reads 6"},
        {"1", "造成0%物理伤害;", "Skill effect of type 1 has 1 numbers, its text reads 3"},
        {"20|1|9", "造成100%物理伤害;对造成的伤害增加50%;", "names race 9, not 0 to 7"},
    };
    for (const auto& c : cases) {
        // A capture per case keeps a message logged by an earlier row from satisfying a later one.
        testsupport::LogCapture log;
        EXPECT_EQ(SkillDefine::GetEftString(Effects(c.efts), 1, 1), c.expected) << c.efts;
        EXPECT_TRUE(log.Contains(c.logged)) << c.efts;
    }
}

namespace {

TEST(SkillDefine, ScriptsReachTheEffectAndTargetTexts) {
    BindSkillDefineScripts();
    plat::ScriptEnv& env = plat::ScriptEnv::Shared();
    // The second call leaves out the attack count, which scripts may do. The last one passes a
    // word as the level inside pcall, so the error ends up in ok and the chunk itself still runs
    // to its end.
    ASSERT_TRUE(env.Run("skillText = SkillDefine.GetEftString('1|1.2|0.05#3|6|0|0|2|80', 3, 1)\n"
                        "noText = SkillDefine.GetEftString('', 3)\n"
                        "targetText = SkillDefine.GetTargetString(1, 2, 'x')\n"
                        "ok, err = pcall(SkillDefine.GetEftString, 'x', 'three')",
                        "test"));
    EXPECT_EQ(env.GetField(env.Globals(), "skillText"), plat::ScriptValue(std::string("造成135%物理伤害;80%概率附加2回合眩晕")));
    EXPECT_EQ(env.GetField(env.Globals(), "noText"), plat::ScriptValue(std::string()));
    // Compared with the native call rather than a literal, so this checks the binding and not the
    // wording.
    EXPECT_EQ(env.GetField(env.Globals(), "targetText"), plat::ScriptValue(SkillDefine::GetTargetString(1, 2, "x")));
    EXPECT_EQ(env.GetField(env.Globals(), "ok"), plat::ScriptValue(false)); // a bad level is the script's error
}

} // namespace
