#include <gtest/gtest.h>

#include "startup/config/StaticFeiJiBattleRewardPool.h"
#include "startup/config/StaticFeiJiBoxPool.h"
#include "startup/config/StaticFeiJiChengJiuPool.h"
#include "startup/config/StaticFeiJiGameLevelPool.h"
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
    ASSERT_EQ(pool.datapool.size(), 2u);  // a spawn cell needs its "|"
    const StaticFeiJiGameLevelVo& first = pool.datapool[0];
    ASSERT_EQ(first.enemies.size(), 2u);
    EXPECT_EQ(first.enemies[0].num, 3);
    EXPECT_EQ(first.enemies[0].x, -9999);
    EXPECT_EQ(first.enemies[1].num, 1);  // empty count
    ASSERT_EQ(first.items.size(), 2u);
    EXPECT_EQ(first.items[0].x, 100);
    EXPECT_FALSE(first.ifTip);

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
    EXPECT_EQ(boxes.GetStaticDataVo(3000).size(), 2u);
    EXPECT_TRUE(boxes.GetStaticDataVo(999).empty());
    EXPECT_EQ(boxes.GetStaticDataVoByDis(8000)->fuel, 12);
    EXPECT_FLOAT_EQ(boxes.GetMaxDis(1000), 3000);
    EXPECT_FLOAT_EQ(boxes.GetMaxDis(8000), 40000);

    StaticFeiJiBattleRewardPool rewards;
    Fill(rewards, CrLfTable({"0,0", "1000,50", "5000,300"}));
    struct Case {
        float dis;
        int32_t gold;
    } cases[] = {{999, 0}, {1000, 50}, {4999, 50}, {60000, 300}, {-1, 0}};
    for (const Case& c : cases) EXPECT_EQ(rewards.GetStaticDataVo(c.dis), c.gold) << c.dis;

    StaticFeiJiLevelUpPool levels;
    Fill(levels, CrLfTable({"1,0,100,0,a", "1,1,200,1.5,b", "2,0,7,0,c", "1,2,400,3,d"}));
    EXPECT_EQ(levels.GetTotalGold(1, 0), 100);
    EXPECT_EQ(levels.GetTotalGold(1, 1), 300);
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
    ASSERT_EQ(skins.GetStaticDataVo(1)->atts.size(), 2u);
    EXPECT_EQ(skins.GetStaticDataVo(1)->atts[0].value, 20);
    EXPECT_EQ(FeiJiAttributeVo("", 3).att, 0);

    StaticFeiJiItemSetPool sets;
    Fill(sets, CrLfTable({"1,1|-100|0#1|0|5#1|100|0#", "2,1|20|0#1|120|30", "3,1|-30|0", "4,"}));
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
