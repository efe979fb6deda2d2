/*
 * Checks AITool's equipment helpers: attribute texts, comparison functions, the choice of the
 * strongest piece and slot names. The fixture builds its pools in memory. Tests add template rows
 * with Row, and pieces made by Piece refer to those rows by id, so a row must exist before its
 * piece is looked up unless the missing row is the case under test.
 */
#include <gtest/gtest.h>

#include "core/DataPool.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "support/LogCapture.h"
#include "ui/text/AITool.h"
#include "ui/text/EquipVo.h"

#include <algorithm>
#include <random>

namespace {

AttributeVo Att(int32_t id, double value) {
    AttributeVo a;
    a.attLogic = id;
    a.attValue = value;
    return a;
}

EquipVo Piece(int32_t row, int32_t streng = 0, bool sealed = false, int32_t zhanli = 0) {
    EquipVo e;
    e.equipTemlateId = row;
    e.strengLevel = streng;
    e.fengying = sealed;
    e.zhanli = zhanli;
    return e;
}

class EquipTextTest : public ::testing::Test {
protected:
    EquipTextTest() {
        tables.staticEquipPool = std::make_unique<StaticEquipPool>();
        pool.roleVo.level = 60;
    }
    StaticEquipVo& Row(int32_t id, int32_t color, int32_t zhuangdeng, int32_t wareType = 1, int32_t zhuanshen = 0) {
        StaticEquipVo& r = tables.staticEquipPool->datapool.emplace_back();
        r.id = id;
        r.color = color;
        r.zhuangdeng = zhuangdeng;
        r.wareType = wareType;
        r.zhuanshen = zhuanshen;
        return r;
    }
    // The loader finds nothing, so the equipment table holds just the rows a test adds.
    StaticDataPool tables{[](const std::string&) { return std::nullopt; }};
    DataPool pool;
};

using Texts = std::vector<std::string>;

TEST_F(EquipTextTest, AttributeTextsWithStrengtheningAndSeal) {
    Row(1, 5, 80);
    Row(2, 5, 0);
    const EquipVo sealed = Piece(1, 20, true);
    // Strengthening 20 adds 20 percent, 1000 to 1200, and the seal leaves 75 percent of that, 900;
    // the bracket holds the unsealed value. With true as the last argument strengthening is left
    // out, giving 750 of 1000.
    EXPECT_EQ(AITool::GetAttributeArr(Att(6, 1000), &sealed, false), (Texts{"生命", "900(1200)"}));
    EXPECT_EQ(AITool::GetAttributeArr(Att(6, 1000), &sealed, true), (Texts{"生命", "750(1000)"}));
    // Seal only: the full value is never strengthened.
    EXPECT_EQ(AITool::GetAttributeArr(Att(1, 100), &sealed, false), (Texts{"力量", "75(100)"}));
    // The seal reduces neither of these two: 5.5 just loses its fraction, where 75 percent of it
    // would show as 4%.
    EXPECT_EQ(AITool::GetAttributeArr(Att(13, 50), &sealed, false), (Texts{"暴击伤害", "50"}));
    EXPECT_EQ(AITool::GetAttributeArr(Att(12, 5.5), &sealed, false), (Texts{"暴击率", "5%"}));
    EXPECT_EQ(AITool::GetAttributeArr(Att(60, 10), nullptr, false), (Texts{"全防", "10"}));
    EXPECT_TRUE(AITool::GetAttributeArr(Att(39, 10), &sealed, false).empty());
    EXPECT_TRUE(AITool::GetAttributeArr(Att(0, 10), nullptr, false).empty());

    // Level 90 meets row 1's requirement of 80, so the seal no longer counts and a single value is
    // left.
    pool.roleVo.level = 90;
    EXPECT_EQ(AITool::GetAttributeArr(Att(6, 1000), &sealed, false), (Texts{"生命", "1200"}));

    testsupport::LogCapture log;
    const EquipVo noLevel = Piece(2, 20, true);
    EXPECT_EQ(AITool::GetAttributeArr(Att(6, 1000), &noLevel, false), (Texts{"生命", "1200"}));
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Contains("2"));

    log.Clear();
    const EquipVo noRow = Piece(77, 0, true);
    EXPECT_TRUE(AITool::GetAttributeArr(Att(6, 1000), &noRow, false).empty());
    EXPECT_TRUE(log.Contains("77"));
}

TEST_F(EquipTextTest, EquipAndSetTexts) {
    EquipVo vo = Piece(1, 10);
    // Id 9 is strengthened by 10 percent, 99 to 108.9, and cut to 108; id 1 is not strengthened
    // and shows 7. Id 50 adds no line at all.
    vo.attributes = {Att(9, 99), Att(1, 7.9), Att(22, 5), Att(50, 3), Att(19, 2)};
    EXPECT_EQ(AITool::GetEquipAttribute(vo), "法术攻击+108(可强化)\n力量+7\n生命百分比+5%\n电抗+2\n");

    TaozhuangAttributeVo set;
    set.ParseValue(4, Att(22, 5));
    EXPECT_EQ(AITool::GetTaozhuangAttribute(set), "4件  生命百分比+5%");
    // A new ParseValue replaces what the set held before. The fraction of 2.5 stays here, unlike
    // in the equipment text.
    set.ParseValue(2, Att(13, 2.5));
    EXPECT_EQ(AITool::GetTaozhuangAttribute(set), "2件  暴击伤害+2.5");
    set.ParseValue(2, Att(61, 2));
    EXPECT_EQ(AITool::GetTaozhuangAttribute(set), "");
}

TEST_F(EquipTextTest, OrdersByTheirKeys) {
    using Order = int (*)(const EquipVo&, const EquipVo&);
    // Rows: 1 (colour 5, level 50, head), 2 (colour 4, level 60, head), 3 (colour 5, level 50,
    // two hands), 4 (colour 5, level 40, head, rebirth 1), 5 = 1 with a higher id.
    Row(1, 5, 50, 1);
    Row(2, 4, 60, 1);
    Row(3, 5, 50, 9);
    Row(4, 5, 40, 1, 1);
    Row(5, 5, 50, 1);
    struct Case {
        const char* name;
        Order order;
        EquipVo a, b;
        int expected;
    };
    // -1 puts the first piece ahead and 1 puts it behind. The SortByZhuangDeng score is level plus
    // three times colour: 60 + 12 = 72 for row 2 against 50 + 15 = 65 for row 1. When
    // strengthening alone differs, SortEquip answers 1 and 0 for swapped pieces, not 1 and -1.
    const Case cases[] = {
        {"SortEquip colour", AITool::SortEquip, Piece(1), Piece(2), -1},
        {"SortEquip level requirement", AITool::SortEquip, Piece(4), Piece(1), 1},
        {"SortEquip slot rank", AITool::SortEquip, Piece(3), Piece(1), -1},
        {"SortEquip row id", AITool::SortEquip, Piece(1), Piece(5), 1},
        {"SortEquip higher streng first", AITool::SortEquip, Piece(1, 5), Piece(1, 3), 1},
        {"SortEquip higher streng second", AITool::SortEquip, Piece(1, 3), Piece(1, 5), 0},
        {"SortEquip without a row", AITool::SortEquip, Piece(99), Piece(2), 1},
        {"SortEquipDesc colour", AITool::SortEquipDesc, Piece(1), Piece(2), 1},
        {"SortEquipDesc slot rank", AITool::SortEquipDesc, Piece(3), Piece(1), 1},
        {"SortEquipDesc row id", AITool::SortEquipDesc, Piece(1), Piece(5), -1},
        {"SortEquipDesc streng ignored", AITool::SortEquipDesc, Piece(1, 9), Piece(1), 0},
        {"SortByZhuangDeng score", AITool::SortByZhuangDeng, Piece(2), Piece(1), -1},   // 72 over 65
        {"SortByZhuangDeng streng", AITool::SortByZhuangDeng, Piece(1, 1), Piece(5, 2), 1},
        {"SortEquipByStrenth level", AITool::SortEquipByStrenth, Piece(2), Piece(1), -1},
        {"SortEquipByStrenth colour", AITool::SortEquipByStrenth, Piece(3), Piece(1), 0},
        {"SortEquipByStrenth streng", AITool::SortEquipByStrenth, Piece(3, 2), Piece(1, 1), -1},
        {"SortEquipByZhanLi", AITool::SortEquipByZhanLi, Piece(1, 0, false, 10), Piece(2, 0, false, 20), 1},
        {"SortEquipByZhanLi tie", AITool::SortEquipByZhanLi, Piece(1, 0, false, 10), Piece(2, 0, false, 10), 0},
    };
    testsupport::LogCapture log;
    for (const Case& c : cases) EXPECT_EQ(c.order(c.a, c.b), c.expected) << c.name;
}

TEST_F(EquipTextTest, SortEquipLessIsAStableTotalOrder) {
    // The pair id % 4 and id % 5 repeats only after 20 ids, so no two rows share both colour and
    // level. Strengthening 0 to 9 then makes 200 pieces, each with its own id and strengthening.
    for (int id = 1; id <= 20; ++id) Row(id, id % 4, 10 * (id % 5), 1 + id % 9, id % 2);
    std::vector<EquipVo> pieces;
    for (int id = 1; id <= 20; ++id)
        for (int s = 0; s < 10; ++s) pieces.push_back(Piece(id, s));
    auto sorted = [&](unsigned seed) {
        std::vector<EquipVo> v = pieces;
        std::shuffle(v.begin(), v.end(), std::mt19937(seed));
        std::stable_sort(v.begin(), v.end(), AITool::SortEquipLess);
        std::vector<std::pair<int, int>> keys;
        for (const EquipVo& e : v) keys.emplace_back(e.equipTemlateId, e.strengLevel);
        return std::make_pair(v, keys);
    };
    const auto [first, keys1] = sorted(1);
    const auto [second, keys2] = sorted(2);
    // No two pieces may tie, so the result must not depend on the seed; stable_sort would carry
    // the shuffled order of a tie through to the keys.
    EXPECT_EQ(keys1, keys2);
    for (size_t i = 1; i < first.size(); ++i) {
        // SortEquip's last key never says -1, so it only checks the keys before it.
        if (first[i - 1].equipTemlateId != first[i].equipTemlateId)
            EXPECT_EQ(AITool::SortEquip(first[i - 1], first[i]), -1) << i;
        else
            EXPECT_GT(first[i - 1].strengLevel, first[i].strengLevel) << i;
        // A comparator that answered true both ways round would break the strict weak ordering
        // std::stable_sort requires.
        EXPECT_FALSE(AITool::SortEquipLess(first[i], first[i - 1])) << i;
    }
}

TEST_F(EquipTextTest, PowerfulEquipAndSlots) {
    Row(1, 5, 50);
    Row(2, 4, 61);
    Row(3, 4, 70);
    Row(4, 4, 60);
    Row(5, 5, 90);
    // The pointers refer to the lambda's own copy v, so the winner's id is read out before v goes
    // away; 0 stands for no winner.
    auto pick = [](std::vector<EquipVo> v) {
        std::vector<EquipVo*> ptrs;
        for (EquipVo& e : v) ptrs.push_back(&e);
        EquipVo* got = AITool::GetPowerfulEquip(ptrs);
        return got ? got->equipTemlateId : 0;
    };
    // The role is level 60. Row 2 at level 61 beats the better-coloured row 1 at 50, but row 4 at
    // 60 does not, and the higher levels 70 and 90 do not win either.
    EXPECT_EQ(pick({Piece(1), Piece(2), Piece(3)}), 2);
    EXPECT_EQ(pick({Piece(1), Piece(4)}), 1);
    EXPECT_EQ(pick({Piece(1), Piece(5)}), 1);
    EXPECT_EQ(pick({}), 0);

    StaticEquipVo twoHands;
    twoHands.wareType = 9;
    EXPECT_EQ(AITool::GetBodyWareType(twoHands), "双手");
    EXPECT_EQ(AITool::GetBodyWareSprite(9), "");
    EXPECT_EQ(AITool::GetBodyWareSprite(8), "img_buwei_fushou");
    twoHands.wareType = 10;
    EXPECT_EQ(AITool::GetBodyWareType(twoHands), "");
}

} // namespace
