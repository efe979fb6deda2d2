/*
 * Checks the tables of the aeroplane game: flight segments, boxes, rewards, upgrades,
 * achievements, skins and formations. Most tests fill a pool from inline rows and probe the edges
 * of its lookup. The last one builds segment rows directly and turns them into spawn lists, which
 * needs two more inputs: a fixed random source set through a static hook, and an item table loaded
 * through StaticDataPool. That hook is cleared at the end because it is shared by the whole class.
 */
#include <gtest/gtest.h>

#include "startup/config/StaticFeiJiBattleRewardPool.h"
#include "startup/config/StaticFeiJiBoxPool.h"
#include "startup/config/StaticFeiJiChengJiuPool.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticFeiJiGameLevelPool.h"
#include "startup/config/StaticFeiJiItemPool.h"
#include "startup/config/StaticFeiJiItemSetPool.h"
#include "startup/config/StaticFeiJiLevelUpPool.h"
#include "startup/config/StaticFeiJiPiFuPool.h"
#include "support/LogCapture.h"
#include "tests/startup/TableText.h"

TEST(AeroplaneTables, SegmentsBySpawnCellsAndDistance) {
    StaticFeiJiGameLevelPool pool;
    testsupport::LogCapture log;
    EXPECT_EQ(pool.GetStaticDataVo(0), nullptr);
    EXPECT_TRUE(log.Contains("为空-1"));
    Fill(pool, CrLfTable({"0,500,1|3#2|#,1|5|100##2|,FALSE", "500,1500,9,,TRUE", "1500,3000,,,TRUE"}));
    // The middle row is dropped because its cell 9 has no "|", which leaves a gap from 500 to
    // 1500.
    ASSERT_EQ(pool.datapool.size(), 2u);  // a spawn cell needs its "|"
    const StaticFeiJiGameLevelVo& first = pool.datapool[0];
    ASSERT_EQ(first.enemies.size(), 2u);
    EXPECT_EQ(first.enemies[0].num, 3);
    // -9999 stands for a spawn without an x of its own.
    EXPECT_EQ(first.enemies[0].x, -9999);
    EXPECT_EQ(first.enemies[1].num, 1);  // empty count
    // The empty item between the two # signs is skipped.
    ASSERT_EQ(first.items.size(), 2u);
    EXPECT_EQ(first.items[0].x, 100);
    EXPECT_FALSE(first.ifTip);

    // The start of a segment belongs to it and the end does not: 499.9 is in the first row, 500
    // falls into the gap, 1500 opens the next row and 3000 is past it. A start of -1 means that no
    // row is expected.
    struct Case {
        float dis;
        int32_t start;
    } cases[] = {{0, 0}, {499.9f, 0}, {500, -1}, {1500, 1500}, {2999, 1500}, {3000, -1}, {-1, -1}};
    for (const Case& c : cases) {
        const StaticFeiJiGameLevelVo* row = pool.GetStaticDataVo(c.dis);
        EXPECT_EQ(row ? row->startDis : -1, c.start) << c.dis;
    }
    EXPECT_TRUE(log.Contains("返回了空"));
    StaticFeiJiGameLevelVo empty = StaticFeiJiGameLevelPool::GetEmpty();
    EXPECT_EQ(empty.startDis, -1);
    EXPECT_EQ(empty.endDis, -1);
    EXPECT_TRUE(empty.enemies.empty());
}

TEST(AeroplaneTables, BoxesRewardsAndUpgradeTotals) {
    StaticFeiJiBoxPool boxes;
    Fill(boxes, CrLfTable({"1000,5,2,x,3,1,a", "3000,10,4,x,6,2,b", "8000,20,8,x,12,4,c"}));
    // Gives the rows up to the distance, the equal one included: 1000 and 3000.
    EXPECT_EQ(boxes.GetStaticDataVo(3000).size(), 2u);
    EXPECT_TRUE(boxes.GetStaticDataVo(999).empty());
    EXPECT_EQ(boxes.GetStaticDataVoByDis(8000)->fuel, 12);
    // The limit of a box is the distance of the next row; the last row has no next one and gives
    // 40000.
    EXPECT_FLOAT_EQ(boxes.GetMaxDis(1000), 3000);
    EXPECT_FLOAT_EQ(boxes.GetMaxDis(8000), 40000);

    StaticFeiJiBattleRewardPool rewards;
    Fill(rewards, CrLfTable({"0,0", "1000,50", "5000,300"}));
    // The highest row reached counts: 4999 still pays the 50 of row 1000, and 60000 pays the last
    // row's 300. Below the first row the reward is 0.
    struct Case {
        float dis;
        int32_t gold;
    } cases[] = {{999, 0}, {1000, 50}, {4999, 50}, {60000, 300}, {-1, 0}};
    for (const Case& c : cases) EXPECT_EQ(rewards.GetStaticDataVo(c.dis), c.gold) << c.dis;

    StaticFeiJiLevelUpPool levels;
    Fill(levels, CrLfTable({"1,0,100,0,a", "1,1,200,1.5,b", "2,0,7,0,c", "1,2,400,3,d"}));
    EXPECT_EQ(levels.GetTotalGold(1, 0), 100);
    EXPECT_EQ(levels.GetTotalGold(1, 1), 300);
    // Sums the gold of one type from level 0 up to the given level: 100 + 200 + 400 = 700. A level
    // past the end adds nothing, and the 7 of type 2 stays out although its row lies in between.
    EXPECT_EQ(levels.GetTotalGold(1, 9), 700);
    EXPECT_EQ(levels.GetStaticDataVo(1, 2)->gold, 400);
    EXPECT_EQ(levels.GetStaticDataVo(1, 3), nullptr);

    StaticFeiJiChengJiuPool achievements;
    Fill(achievements, CrLfTable({"1,1,0,5,d,i,j", "2,2,50,1,d,i,j", "3,1,100,10,d,i,j"}));
    EXPECT_EQ(achievements.GetStaticDatas(1).size(), 2u);
    EXPECT_EQ(achievements.GetStaticDataVo(2)->chengjiu, 50);
}

TEST(AeroplaneTables, SkinBonusesAndFormationWidth) {
    StaticFeiJiPiFuPool skins;
    Fill(skins, CrLfTable({"0,p,n,,", "1,p,n,1|1|20##6|0|0#,d"}));
    EXPECT_TRUE(skins.GetStaticDataVo(0)->atts.empty());
    // Empty items are skipped, but 6|0|0 is kept despite its zeros.
    ASSERT_EQ(skins.GetStaticDataVo(1)->atts.size(), 2u);
    EXPECT_EQ(skins.GetStaticDataVo(1)->atts[0].value, 20);
    EXPECT_EQ(FeiJiAttributeVo("", 3).att, 0);

    StaticFeiJiItemSetPool sets;
    Fill(sets, CrLfTable({"1,1|-100|0#1|0|5#1|100|0#", "2,1|20|0#1|120|30", "3,1|-30|0", "4,"}));
    // The width spans the members' x values and the origin. Row 1 runs from -100 to 100 and gives
    // 200; row 2 has 20 and 120 but is measured from 0, giving 120; row 3 has a single member at
    // -30 and gives 30.
    struct Case {
        int32_t id;
        size_t members;
        float width;
    } cases[] = {{1, 3, 200}, {2, 2, 120}, {3, 1, 30}};
    for (const Case& c : cases) {
        EXPECT_EQ(sets.GetStaticDataVo(c.id)->items.size(), c.members) << c.id;
        EXPECT_FLOAT_EQ(sets.GetStaticDataVo(c.id)->width, c.width) << c.id;
    }
    EXPECT_EQ(sets.GetStaticDataVo(1)->items[1].y, 5);
}

TEST(AeroplaneTables, SpawnListsSplitTheBandIntoSubBands) {
    // Builds a segment row without a pool. The cells are views into the line, so the row is made
    // while both still exist.
    auto row = [](const std::string& line) {
        std::vector<std::string_view> cells;
        TableCodec::Split(line, ',', cells);
        return StaticFeiJiGameLevelVo(TableCells(cells));
    };
    auto ys = [](const std::vector<FeiJiRoleDetailVo>& list) {
        std::vector<float> out;
        for (const auto& s : list) out.push_back(s.y);
        return out;
    };
    // The band is 600 long. Enemy 7 comes three times, so each of its spawns gets a sub-band of
    // 200, starting at 1000, 1200 and 1400. Enemy 12 has an empty count, which means one spawn.
    StaticFeiJiGameLevelVo band = row("1000,1600,7|3#12||40#9|0#8|-2,,FALSE");
    // The two draws stand for the low and the high end of a sub-band: with 0.99 the first spawn of
    // 7 lands at 1000 + 0.99 * 200 = 1198.
    for (float r : {0.0f, 0.99f}) {
        StaticFeiJiGameLevelVo::random = [r] { return r; };
        auto spawns = band.GetEnemyArr();
        ASSERT_EQ(spawns.size(), 4u);  // counts of 0 or less spawn nothing
        if (r == 0) {
            EXPECT_EQ(ys(spawns), (std::vector<float>{1000, 1000, 1200, 1400}));
            EXPECT_EQ(spawns[1].x, 40);
        } else {
            EXPECT_EQ(ys(spawns), (std::vector<float>{1198, 1398, 1594, 1598}));  // 12 has the whole band
        }
    }

    // The item table must be loaded before GetItemArr runs, because the 250 in the row of item 5
    // shifts the pickup that follows it. The loader returns the same text for any path.
    StaticDataPool root([](const std::string&) -> std::optional<std::string> {
        return CrLfTable({"5,a,1,1,0,0,i,1,250,0", "3,b,1,1,0,0,i,1,0,0"});
    });
    std::vector<std::string> urls;
    std::vector<void*> pools;
    root.CreateData(urls, pools);
    root.LoadTable("FeiJi/Config/FeiJiItem", root.staticFeiJiItemPool.get());
    StaticFeiJiGameLevelVo::random = [] { return 0.0f; };
    // Four pickups share 300, so their sub-bands start 75 apart.
    auto pickups = row("0,300,,5|1#3|2#77|,FALSE").GetItemArr();
    ASSERT_EQ(pickups.size(), 4u);
    // In cell order 5, 3, 3, 77 at 0, 75 + 250 (pushed by 5), 150, 225: sorting moves the first 3 last.
    EXPECT_EQ(ys(pickups), (std::vector<float>{0, 150, 225, 325}));
    EXPECT_EQ(pickups[2].id, 77);
    EXPECT_EQ(pickups[3].id, 3);
    // Orders by y: -1 when the first lies lower, 0 when both are equal.
    EXPECT_EQ(StaticFeiJiGameLevelVo::Sort(pickups[0], pickups[1]), -1);
    EXPECT_EQ(StaticFeiJiGameLevelVo::Sort(pickups[1], pickups[1]), 0);
    // Cleared so that later tests do not draw from this fixed source.
    StaticFeiJiGameLevelVo::random = nullptr;
    EXPECT_TRUE(StaticFeiJiGameLevelPool::GetEmpty().GetItemArr().empty());
}
