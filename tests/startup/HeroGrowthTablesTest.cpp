/*
 * Checks tables behind hero growth: pill limits, hero synthesis, bond stories, the collection
 * hall, skins and growth stages. Most tests fill a pool and read rows back, while the growth stage
 * is built straight from cells. Pill lookups follow the reincarnation count in the shared
 * ConfigGameState, and the bond story test also captures the log to check where format errors are
 * reported.
 */
#include <gtest/gtest.h>

#include "startup/config/ConfigGameState.h"
#include "startup/config/StaticHeroDanYaoPool.h"
#include "startup/config/StaticHeroGrowVo.h"
#include "startup/config/StaticHeroHeChengPool.h"
#include "startup/config/StaticHeroJuQingJiBanPool.h"
#include "startup/config/StaticHeroTuJianPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "support/LogCapture.h"
#include "tests/startup/TableText.h"

TEST(HeroGrowthTables, PillLimitsFollowTheReincarnationCount) {
    StaticHeroDanYaoPool pool;
    // The first row lacks the seventh cell and so belongs to count 0; the second belongs to count
    // 1.
    Fill(pool, CrLfTable({"1,1,2,3,4,5", "1,9,9,9,9,9,1"}));
    EXPECT_EQ(pool.GetStaticDataVo(1)->zhili, 2);
    ConfigGameState::Get().zhuanshen = [] { return 1; };
    EXPECT_EQ(pool.GetStaticDataVo(1)->zhili, 9);
    ConfigGameState::Get().zhuanshen = [] { return 2; };
    // There is no fallback here: a count without its own row gives null.
    EXPECT_EQ(pool.GetStaticDataVo(1), nullptr);
    ConfigGameState::Get().zhuanshen = nullptr;

    StaticHeroHeChengPool heCheng;
    // The sixth cell holds text, and the row still loads.
    Fill(heCheng, CrLfTable({"1,601,100,200,50,skip,10,5"}));
    EXPECT_EQ(heCheng.GetStaticDataVo(1)->sss, 5);
}

TEST(HeroGrowthTables, BondStoryTalkGroups) {
    testsupport::LogCapture log;
    StaticHeroJuQingJiBanPool pool;
    const std::string lead = ",s,a1,a2,";
    // Talk groups start at the ninth cell, with a hero id and up to two answer cells. A "null"
    // ends the group, so a row may stop right after it, and an id of 0 ends the list.
    Fill(pool, CrLfTable({"1,1" + lead + "1|3|100,r2,after1#after2,1001,a#b,null",
                          "1,2" + lead + "1|3|1000,r2,only,1001,null,c#d",
                          "1,3" + lead + "1|3|50,r2,x,1001,a#b,c#d,0,1002,e#f,g#h",
                          "1,4" + lead + "1|3|50,r2,x,1001,null",
                          "1,5" + lead + "1|3|50,r2,x,1001,a#b",
                          "1,6" + lead + "1|3|50,r2,x,1001"}),
         "Config/JuQingJiBan");
    ASSERT_EQ(pool.datapool.size(), 4u);
    const StaticHeroJuQingJiBanVo& one = *pool.GetStaticDataVo(1, 1);
    EXPECT_EQ(one.talks, (std::vector<std::string>{"1001|a#b"}));
    EXPECT_EQ(one.juqing2, (std::vector<std::string>{"after1", "after2"}));
    // The third number of the sixth cell decides the answer: 100 and 1000 give 1, while 50 gives
    // 2.
    EXPECT_EQ(one.trueAnswer, 1);
    EXPECT_EQ(pool.GetStaticDataVo(1, 2)->talks, (std::vector<std::string>{"1001"}));
    EXPECT_EQ(pool.GetStaticDataVo(1, 2)->trueAnswer, 1);
    // The 0 after c#d stops the reading, so the group of 1002 is not taken.
    EXPECT_EQ(pool.GetStaticDataVo(1, 3)->talks, (std::vector<std::string>{"1001|a#b|c#d"}));
    EXPECT_EQ(pool.GetStaticDataVo(1, 3)->trueAnswer, 2);
    EXPECT_EQ(pool.GetStaticDataVo(1, 4)->talks, (std::vector<std::string>{"1001"}));
    // Cut-short groups are format errors.
    EXPECT_TRUE(log.Contains("Config/JuQingJiBan: line 6, column 10"));
    EXPECT_TRUE(log.Contains("Config/JuQingJiBan: line 7, column 9"));
}

TEST(HeroGrowthTables, CollectionHallOptionalColumns) {
    StaticHeroTuJianPool pool;
    const std::string body = "6|1,0|0,0#0,6|2,6|3,6|4,1,2,3,4,5,6,7,8,9,hall";
    // The three rows end after the hall name, after the advanced flag and after the icon, covering
    // the optional tail at different lengths.
    Fill(pool, CrLfTable({"1," + body, "2," + body + ",5,10,15,2", "3," + body + ",5,10,15,0,icon"}));
    const StaticHeroTuJianVo& plain = *pool.GetStaticDataVo(1);
    EXPECT_EQ(plain.fangda2, 0);
    EXPECT_FALSE(plain.ifGaoJi);
    EXPECT_EQ(plain.icon, "");
    EXPECT_TRUE(plain.att2.empty());
    EXPECT_EQ(plain.heroId6, 6);
    const StaticHeroTuJianVo& advanced = *pool.GetStaticDataVo(2);
    EXPECT_EQ(advanced.fangda6, 15);
    EXPECT_TRUE(advanced.ifGaoJi);  // anything but "0"
    EXPECT_FALSE(pool.GetStaticDataVo(3)->ifGaoJi);
    EXPECT_EQ(pool.GetStaticDataVo(3)->icon, "icon");
}

TEST(HeroGrowthTables, SkinsAndGrowthStages) {
    StaticPiFuPool pool;
    Fill(pool, CrLfTable({"10,1,5,i,980,0,10,0", "10,2,6,i,1980,7,11,31,0,Dusk", "12,1,5,i,980,0,12,0,1"}));
    const StaticPiFuVo& first = *pool.GetStaticDataVo(1, 10);
    // The ninth cell controls buying: absent means allowed, 0 forbids it.
    EXPECT_TRUE(first.canBuy);
    EXPECT_FALSE(first.name.has_value());
    const StaticPiFuVo& dusk = *pool.GetStaticDataVoByTemplateId(11);
    EXPECT_FALSE(dusk.canBuy);
    EXPECT_EQ(dusk.name, "Dusk");
    EXPECT_EQ(pool.GetStaticDataVoArr(10).size(), 2u);
    EXPECT_TRUE(pool.GetStaticDataVoArr(99).empty());
    // The skin number comes before the hero id, in the reverse order of the cells. Hero 12 has
    // skin 1 only.
    EXPECT_EQ(pool.GetStaticDataVo(2, 12), nullptr);

    std::vector<std::string_view> cells{"2", "30", "1", "501|2", "1|10#2|20", "502|1", "3|5", "503|1", "4|5", "504|1", "5|5", "6|9"};
    // Gear cells come in pairs, id|count followed by attributes, so 501|2 gives a count of 2. The
    // last cell holds the growth attributes.
    StaticHeroGrowVo grow{TableCells(cells)};
    EXPECT_EQ(grow.wuqiNum, 2);
    EXPECT_EQ(grow.wuqiAttribute.list.size(), 2u);
    EXPECT_EQ(grow.toukuiId, 504);
    EXPECT_EQ(grow.growAttribute.list[0].value, 9);
}
