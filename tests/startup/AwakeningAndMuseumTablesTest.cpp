/*
 * Checks the awakening, artifact level and museum tables against short inline rows. Besides plain
 * lookups by one or two keys, the tests cover values picked by attribute type, rows dropped for a
 * malformed cell, and dungeon cells whose place in the row becomes a position. Some cells are
 * split into lists, while others stay raw text.
 */
#include <gtest/gtest.h>

#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticLaXiangCostPool.h"
#include "startup/config/StaticLaXiangExpUpPool.h"
#include "startup/config/StaticLaXiangFuBenPool.h"
#include "startup/config/StaticLaXiangPool.h"
#include "startup/config/StaticLaXiangRenWuPool.h"
#include "startup/config/StaticLeYuanPool.h"
#include "startup/config/StaticShenQiCostExpPool.h"
#include "startup/config/StaticShenQiLevelPool.h"
#include "tests/startup/TableText.h"

TEST(AwakeningTables, AwakeningAndArtifactLevels) {
    StaticJueXingPool jueXing;
    Fill(jueXing, CrLfTable({"1,p,6,2,20,n,d,i,1101,1", "1,p,6,2,30,n,d,i,1102,2"}));
    // Both rows have id 1, so the id gives the first, 20; the second can be told apart by its
    // skill 1102.
    EXPECT_EQ(jueXing.GetStaticDataVo(1)->addPercent, 20);
    EXPECT_EQ(jueXing.ifJuXingSkill(1102)->addPercent, 30);
    EXPECT_EQ(jueXing.ifJuXingSkill(9999), nullptr);

    StaticShenQiCostExpPool cost;
    Fill(cost, CrLfTable({"1,100"}));
    EXPECT_EQ(cost.GetStaticDataVo(1)->needExp, 100);

    StaticShenQiLevelPool level;
    Fill(level, CrLfTable({"1,10,500,50,40,30,20,1.5,2,20,1", "2,10,500,50,40,30,20,2,2,20,1"}));
    const StaticShenQiLevelVo& one = *level.GetStaticDataVo(1);
    // The attribute type picks the field and does not follow the order of the cells: 35 reads the
    // 50 that stands before the 40 of type 9. Type 37 is shown with a percent sign, and an
    // unhandled type such as 1 gives empty text.
    const std::pair<int32_t, const char*> shown[] = {{6, "500"}, {9, "40"}, {11, "30"}, {35, "50"}, {36, "20"}, {37, "1.5%"}, {1, ""}};
    for (auto [type, text] : shown) EXPECT_EQ(one.GetAttByType(type), text) << type;
    // A whole number is shown without decimals.
    EXPECT_EQ(level.GetStaticDataVo(2)->GetAttByType(37), "2%");
}

TEST(MuseumTables, FiguresDungeonTasksAndCosts) {
    StaticLaXiangPool figures;
    Fill(figures, CrLfTable({"10,i,n,10|5,6|0.05|0.01,35|0.03|0.01,6|0.01|0.002#35|1|2#,0|0|0,1,20301,100",
                             "11,i,n,10|5,6|0.05,35|0.03|0.01,0|0|0,0|0|0,1,20302,100"}));
    ASSERT_EQ(figures.datapool.size(), 1u);  // a start value without growth is malformed
    const StaticLaXiangVo& f = *figures.GetStaticDataVoByItemId(20301);
    EXPECT_EQ(f.addLevel, 5);
    EXPECT_FLOAT_EQ(f.maxStarAtt.growValue, 0.01f);
    ASSERT_EQ(f.levelUpAtt.size(), 2u);  // the trailing empty item adds nothing
    // The 0|0|0 item is kept here as an entry of type 0 and is not taken as an empty list.
    ASSERT_EQ(f.tupoAtt.size(), 1u);
    EXPECT_EQ(f.tupoAtt[0].type, 0);
    EXPECT_EQ(figures.GetStaticDataVo(10), &f);

    // The six cells after the two keys are enemy slots, with positions running from -2 to 3. A
    // cell starting with 0 is a free slot and adds no enemy.
    StaticLaXiangFuBenPool dungeon;
    Fill(dungeon, CrLfTable({"1,1,0|0,3001|50,0|0|0,3002|50,0|0,0|0,map,n,d,f,s", "1,2,1|1,0|0,0|0,0|0,0|0,9|9|9,map,n,d,f,s",
                             "2,1,0|0,0|0,0|0,0|0,0|0,0|0,map,n,d,f,s"}));
    const StaticLaXiangFubenVo& stage = *dungeon.GetStaticDataVo(1, 1);
    ASSERT_EQ(stage.enemys.size(), 2u);
    // 3001 stands in the second cell, so its position is -1; 3002 in the fourth gets 1.
    EXPECT_EQ(stage.enemys[0].pos, -1);
    EXPECT_EQ(stage.enemys[0].enemyHeroId, 3001);
    EXPECT_EQ(stage.enemys[1].pos, 1);
    EXPECT_EQ(dungeon.GetStaticDataVo(1, 2)->enemys.front().pos, -2);
    EXPECT_EQ(dungeon.GetStaticDataVo(1, 2)->enemys.back().pos, 3);
    EXPECT_EQ(dungeon.GetStaticDataArr(1).size(), 2u);
    // A stage whose slots are all free is still a valid row.
    EXPECT_TRUE(dungeon.GetStaticDataVo(2, 1)->enemys.empty());

    StaticLaXiangRenWuPool tasks;
    Fill(tasks, CrLfTable({"1,1|10,1|2|3##1|5|10,d,i"}));
    // The drops are separated by a double #.
    EXPECT_EQ(tasks.GetStaticDataVo(1)->drop, (std::vector<std::string>{"1|2|3", "1|5|10"}));
    EXPECT_EQ(tasks.GetStaticDataVo(1)->maxNum, 10);

    StaticLaXiangCostPool costs;
    Fill(costs, CrLfTable({"1,1,100,1", "1,2,200,2"}));
    EXPECT_EQ(costs.GetStaticDataVo(1, 2)->gold, 200);
    EXPECT_EQ(costs.GetStaticDataVo(1, 3), nullptr);

    StaticLaXiangExpUpPool museum;
    Fill(museum, CrLfTable({"1,100,6|10#35|1#9|1#11|1#36|1#12|1"}));
    // Kept as the raw text of the cell, not split into attributes.
    EXPECT_EQ(museum.GetStaticDataVo(1)->AttributeUp, "6|10#35|1#9|1#11|1#36|1#12|1");

    StaticLeYuanPool paradise;
    Fill(paradise, CrLfTable({"1,0.5", "2,1.5"}));
    EXPECT_FLOAT_EQ(paradise.GetStaticDataVo(2)->add, 1.5f);
    EXPECT_EQ(paradise.GetStaticDataVo(3), nullptr);
}
