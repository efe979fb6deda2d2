/*
 * Checks the hero table: optional trailing cells and their defaults, rejection of malformed rows,
 * the portrait rule, and lookups and description texts. Tests start from HeroLine, adding optional
 * cells or editing the text to break one part, then load the result with Fill. The portrait rule
 * reads a flag from the shared ConfigGameState, which a guard object sets and clears around each
 * pass.
 */
#include <gtest/gtest.h>

#include "startup/config/ConfigGameState.h"
#include "startup/config/StaticHeroPool.h"
#include "support/LogCapture.h"
#include "tests/startup/TableText.h"

namespace {

// Sets the if18 answer for one scope. Its destructor leaves the callback empty instead of
// restoring an earlier one.
struct If18Guard {
    explicit If18Guard(bool on) { ConfigGameState::Get().if18 = [on] { return on; }; }
    ~If18Guard() { ConfigGameState::Get().if18 = nullptr; }
};

} // namespace

TEST(HeroTable, RowsOf38To43CellsAndTheirDefaults) {
    StaticHeroPool pool;
    // The optional cells give rows of 38, 41, 43 and 41 cells, so each default is checked against
    // a row that does supply the value.
    Fill(pool, CrLfTable({HeroLine("1"), HeroLine("2", {"6|11", "", "1|2|3|4|5|6"}),
                          HeroLine("3", {"9|36", "fx|2|Bone", "9|8|7|6|5|4", "1", "短"}), HeroLine("4", {"1|2", "a#", "5"})}));
    ASSERT_EQ(pool.datapool.size(), 4u);

    const StaticHeroVo& h38 = *pool.GetStaticDataVo(1);
    EXPECT_EQ(h38.liliang, 30);
    EXPECT_FLOAT_EQ(h38.grow_liliang, 2.5f);
    EXPECT_EQ(h38.renxing, 15);
    ASSERT_EQ(h38.att1.size(), 2u);
    EXPECT_EQ(h38.att1[1].attLogic, 35);
    EXPECT_TRUE(h38.att2.empty());
    EXPECT_TRUE(h38.att3.empty());
    EXPECT_EQ(h38.jiban4, 4);
    EXPECT_EQ(h38.skills, (std::vector<int32_t>{1001, 1002}));
    EXPECT_EQ(h38.juqing, "a\nb\nc");
    EXPECT_EQ(h38.battleDuty, "front\nback");
    EXPECT_EQ(h38.attackType, 2);
    EXPECT_EQ(h38.zhongzu, 3);
    // These two types, like the effects and the six zeros below, are defaults used because the row
    // ends at 38 cells.
    EXPECT_EQ(h38.showShuXing, (std::vector<int32_t>{35, 9}));
    EXPECT_EQ(h38.heroEfts, (std::vector<std::string>{"temp|1|Head", "temp1|0|Larm1"}));
    EXPECT_EQ(h38.shuxingViews, (std::vector<int32_t>(6, 0)));
    EXPECT_FALSE(h38.blLiHui);
    EXPECT_EQ(h38.shortName, "");

    const StaticHeroVo& h41 = *pool.GetStaticDataVo(2);
    EXPECT_EQ(h41.showShuXing, (std::vector<int32_t>{6, 11}));
    EXPECT_TRUE(h41.heroEfts.empty());  // an empty cell is no default
    EXPECT_EQ(h41.shuxingViews, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(h41.blLiHui);

    const StaticHeroVo& h43 = *pool.GetStaticDataVo(3);
    EXPECT_EQ(h43.heroEfts, (std::vector<std::string>{"fx|2|Bone"}));
    EXPECT_TRUE(h43.blLiHui);
    EXPECT_EQ(h43.shortName, "短");

    const StaticHeroVo& h41b = *pool.GetStaticDataVo(4);
    EXPECT_EQ(h41b.heroEfts, (std::vector<std::string>{"a", ""}));  // empty items kept
    // A given list is kept at its own length and is not padded to six.
    EXPECT_EQ(h41b.shuxingViews, (std::vector<int32_t>{5}));

    StaticHeroVo none;
    EXPECT_TRUE(none.skills.empty());
    EXPECT_EQ(none.templeteId, 0);
}

TEST(HeroTable, MalformedRowsAreSkipped) {
    testsupport::LogCapture log;
    StaticHeroPool pool;
    std::string shortRow = HeroLine("5");
    // Cuts off the last cell. Columns count from 0, so the missing 38th cell is reported as column
    // 37.
    shortRow.resize(shortRow.rfind(','));  // 37 cells
    std::string noGrow = HeroLine("6");
    // Removes the growth half of a "value|growth" cell, which makes the whole row fail at column
    // 4.
    noGrow.replace(noGrow.find("30|2.5"), 6, "30");
    Fill(pool, CrLfTable({shortRow, noGrow, HeroLine("7", {"35"}), HeroLine("8")}), "Config/Hero");
    // A bad row costs just itself: the three before it are skipped and hero 8 still loads.
    ASSERT_EQ(pool.datapool.size(), 1u);
    EXPECT_EQ(pool.datapool[0].templeteId, 8);
    EXPECT_TRUE(log.Contains("Config/Hero: line 2, column 37: missing cell"));
    EXPECT_TRUE(log.Contains("Config/Hero: line 3, column 4"));
    EXPECT_TRUE(log.Contains("Config/Hero: line 4, column 38"));  // "35" lacks the second shown type
}

TEST(HeroTable, PortraitRuleFollowsIf18ForTheTwoWithheldHeroes) {
    std::string lines = CrLfTable({HeroLine("80600014", {"1|2", "", "0", "1"}), HeroLine("80600012", {"1|2", "", "0", "1"}),
                                   HeroLine("80600010", {"1|2", "", "0", "1"})});
    for (bool on : {true, false}) {
        If18Guard guard(on);
        // A fresh pool is filled under each setting, so no row read under the other one can affect
        // the result.
        StaticHeroPool pool;
        Fill(pool, lines);
        // The portrait cell is 1 for all three heroes, so if18 alone turns it off for these two,
        // while 80600010 keeps it either way.
        EXPECT_EQ(pool.GetStaticDataVo(80600014)->blLiHui, on);
        EXPECT_EQ(pool.GetStaticDataVo(80600012)->blLiHui, on);
        EXPECT_TRUE(pool.GetStaticDataVo(80600010)->blLiHui);
    }
}

TEST(HeroTable, LookupsAndTexts) {
    StaticHeroPool pool;
    std::string hidden = HeroLine("3");
    // Both strings are nine characters long, so only the final flag changes from 1 to 0.
    hidden.replace(hidden.find("a$b$c,1,1"), 9, "a$b$c,1,0");  // tjg 0
    Fill(pool, CrLfTable({HeroLine("1"), HeroLine("2"), hidden, HeroLine("1", {"1|1", "", "0", "0", "second"})}));
    EXPECT_EQ(pool.GetStaticDataVo(1)->shortName, "");  // the first of two rows with one id
    EXPECT_EQ(pool.GetStaticDataVo(9), nullptr);
    auto byColor = pool.GetStaticDataByColor(5);
    // The colour list leaves out the row with flag 0 but keeps both rows of id 1, giving 3 of 4.
    ASSERT_EQ(byColor.size(), 3u);
    EXPECT_EQ(byColor[1]->templeteId, 2);
    EXPECT_TRUE(pool.GetStaticDataByColor(4).empty());
    // Returns the pool's own container, not a copy, so it also holds the row hidden from the
    // colour list.
    EXPECT_EQ(&pool.GetAllHero(), &pool.datapool);

    StaticHeroVo h;
    const char* types[] = {"", "攻击", "辅助", "防御", "全能选手", ""};
    // The loop runs one step past both ends: types 0 and 5 have no text and give an empty string.
    for (int t = 0; t <= 5; ++t) {
        h.type = t;
        EXPECT_EQ(h.GetHeroTypeDesc(), types[t]);
    }
    h.attackType = 1;
    EXPECT_EQ(h.GetAttackTypeDesc(), "物理");
    h.attackType = 2;
    EXPECT_EQ(h.GetAttackTypeDesc(), "法术");
    h.attackType = 3;
    EXPECT_EQ(h.GetAttackTypeDesc(), "");
}
