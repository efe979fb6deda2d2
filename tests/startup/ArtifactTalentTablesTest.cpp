/*
 * Checks the artifact tables and the talent tables, mainly how cells with several items are split
 * and which marker values count as nothing. Items are separated by # and their parts by |. A 0|0
 * item can mean that a list is empty, and -1|-1 can hide a talent. Several tables hold repeated
 * keys to show that the first row wins.
 */
#include <gtest/gtest.h>

#include "startup/config/StaticShenQiPool.h"
#include "startup/config/StaticShenQiShuXingPool.h"
#include "startup/config/StaticShenQiTaskPool.h"
#include "startup/config/StaticStarUpPool.h"
#include "startup/config/StaticTianFuDianPool.h"
#include "startup/config/StaticTianFuLevelUpPool.h"
#include "startup/config/StaticTianFuPool.h"
#include "tests/startup/TableText.h"

TEST(ArtifactTalentTables, ArtifactSlotBonusesAndTasks) {
    StaticShenQiShuXingPool slots;
    Fill(slots, CrLfTable({"1001,0|0#1|10,1|5|1#2|3|0.5,1", "1001,0|0,3|8|2,1", "1002,1|20,1|4|1,1"}));
    auto rows = slots.GetStaticDataVo(1001, 1);
    ASSERT_EQ(rows.size(), 2u);
    // The 0|0 item is a placeholder and is dropped, which leaves 1|10; a cell holding nothing else
    // gives an empty list.
    EXPECT_EQ(rows[0]->needShuXing, (std::vector<std::string>{"1|10"}));
    EXPECT_TRUE(rows[1]->needShuXing.empty());
    ASSERT_EQ(rows[0]->addShuXing.size(), 2u);
    EXPECT_FLOAT_EQ(rows[0]->addShuXing[1].growValue, 0.5f);
    EXPECT_TRUE(slots.GetStaticDataVo(1001, 2).empty());

    StaticShenQiPool artifacts;
    // Artifact 1002 differs in its empty task cell, and that is enough for the row to be dropped,
    // as its lookup shows.
    Fill(artifacts, CrLfTable({"1001,5001,n,d,i,30,1#2,100,x", "1002,5002,n,d,i,30,,100,x"}));  // an empty task list
    EXPECT_EQ(artifacts.GetStaticDataVo(1001)->task, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(artifacts.GetStaticDataVo(1002), nullptr);

    StaticShenQiTaskPool tasks;
    Fill(tasks, CrLfTable({"1,1,7|10,x,d,i", "1,2,0|99,x,d,i"}));
    // The target is the second part of 7|10, and the second row with id 1 is not used.
    EXPECT_EQ(tasks.GetStaticDataVo(1)->target, 10);
}

TEST(ArtifactTalentTables, TalentsHiddenByTheirPrerequisiteMarker) {
    StaticTianFuPool pool;
    Fill(pool, CrLfTable({
                   "1,1,a,d,i,1|5001,1|10|2,0|0,10,1,1,x,0",
                   "2,1,b,d,i,2|5002,0|0#2|5|1,1|3#5|1,10,1,5,x,2",
                   "3,1,c,d,i,3|5003,2|1|1,-1|-1,5,2,10,x,0",
                   "4,2,e,d,i,4|5004,2|1|1,-1|-1#1|1,5,2,10,x,0",  // hidden test is on the whole cell
               }));
    auto ids = [&](int32_t type) {
        std::vector<int32_t> out;
        for (auto* r : pool.GetStaticDataVoByType(type)) out.push_back(r->id);
        return out;
    };
    // Row 3 also has type 1, but its prerequisite cell is exactly -1|-1, so it is left out of the
    // type list. The lookups by id and by skill below still reach it.
    EXPECT_EQ(ids(1), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(ids(2), (std::vector<int32_t>{4}));
    EXPECT_EQ(pool.GetStaticDataVo(3)->openSkillId, 5003);
    EXPECT_EQ(pool.GetStaticDataVoBySkillId(5003)->id, 3);

    const StaticHeroTianFuVo& first = *pool.GetStaticDataVo(1);
    EXPECT_TRUE(first.qianzId.empty());
    ASSERT_EQ(first.skillAttributes.size(), 1u);
    const StaticHeroTianFuVo& second = *pool.GetStaticDataVo(2);
    EXPECT_TRUE(second.skillAttributes.empty());  // first item "0|0", whatever follows
    // Each prerequisite item is split over two parallel lists: 1|3#5|1 gives the ids 1, 5 and the
    // levels 3, 1.
    EXPECT_EQ(second.qianzId, (std::vector<int32_t>{1, 5}));
    EXPECT_EQ(second.qianzLevel, (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(second.zhuansheng, 2);
    // Talent 4 is listed, yet a first item of -1|-1 empties its prerequisites although 1|1
    // follows.
    EXPECT_TRUE(pool.GetStaticDataVo(4)->qianzId.empty());
}

TEST(ArtifactTalentTables, TalentPricesLevelsAndUltimateLevelsFirstMatch) {
    StaticTianFuDianPool points;
    Fill(points, CrLfTable({"1,10,1,100", "2,10,2,200", "3,10,2,999"}));
    // Rows 2 and 3 both hold 2 in their third cell; the price lookup gives 200, while the lookup
    // by id reaches the 999 of row 3.
    EXPECT_EQ(points.getStaticDataPriceVo(2)->gold, 200);
    EXPECT_EQ(points.getStaticDataPriceVo(4), nullptr);
    EXPECT_EQ(points.GetStaticDataVo(3)->gold, 999);

    StaticTianFuLevelUpPool levels;
    Fill(levels, CrLfTable({"1,0,1", "1,1,2", "2,1,4", "1,1,9"}));
    // The key is the pair of the first two cells. Two rows hold 1,1, and the first, with 2, wins
    // over the one with 9.
    EXPECT_EQ(levels.GetStaticDataVo(1, 1)->num, 2);
    EXPECT_EQ(levels.GetStaticDataVo(2, 0), nullptr);

    StaticStarUpPool stars;
    Fill(stars, CrLfTable({"1,6|100#7|50,1,10", "1,x,5,5"}));
    // The cost stays raw text here; the pool does not split it into items.
    EXPECT_EQ(stars.GetStaticDataVo(1)->needItem, "6|100#7|50");
    EXPECT_EQ(stars.GetStaticDataVo(2), nullptr);
}
