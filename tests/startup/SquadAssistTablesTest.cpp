/*
 * Checks the tables for assists, their stories, squad bosses and squad tasks. Each test fills a
 * pool from text and reads rows back by id. The main concern is what happens to gaps: empty items
 * in a list, an empty slot, a speaker without lines, or a cell that lacks its second part.
 */
#include <gtest/gtest.h>

#include "startup/config/StaticZhuZhanJuQingPool.h"
#include "startup/config/StaticZhuZhanPool.h"
#include "startup/config/StaticZuDuiBossPool.h"
#include "startup/config/StaticZuDuiTaskPool.h"
#include "tests/startup/TableText.h"

TEST(SquadAssistTables, AssistSlotsAttributesAndExclusiveBonus) {
    StaticZhuZhanPool pool;
    Fill(pool, CrLfTable({"1001,1,2,3,1|10#2|20,3|5##,,4|8.5,101##103,50,30,20,5,10,15"}));
    const StaticZhuZhanVo& row = *pool.GetStaticDataVo(1001);
    EXPECT_EQ(row.zhuanshuID, (std::vector<int32_t>{101, 103}));  // skipped items close the gap
    // Slots count from 1. An empty cell still gives a list, just with nothing in it, while a
    // position outside 1 to 4 gives null, so callers must tell the two apart.
    EXPECT_EQ(row.GetAttByPos(1)->size(), 2u);
    EXPECT_EQ(row.GetAttByPos(2)->size(), 1u);
    EXPECT_TRUE(row.GetAttByPos(3)->empty());
    EXPECT_DOUBLE_EQ(row.GetAttByPos(4)->front().attValue, 8.5);
    EXPECT_EQ(row.GetAttByPos(0), nullptr);
    EXPECT_EQ(row.GetAttByPos(5), nullptr);
    struct Case {
        int32_t num, add;
    } cases[] = {{1, 1}, {2, 5}, {3, 10}, {4, 15}, {0, 0}, {5, 0}, {-1, 0}};
    // Counts 2, 3 and 4 read the last three cells, 5, 10 and 15; counts outside 1 to 4 add 0.
    for (const Case& c : cases) EXPECT_EQ(row.GetEXAdd(c.num), c.add) << c.num;
}

TEST(SquadAssistTables, StoriesPairSpeakersWithTheirLines) {
    StaticZhuZhanJuQingPool pool;
    // After the id, cells go in pairs of speaker and lines. In the first row the "null" speaker
    // drops its pair, and 202 is dropped because no cell for its lines follows. In the second the
    // empty speaker drops "x", but 204 after it is still read.
    Fill(pool, CrLfTable({"1001,201,a#b,null,skipped,202", "1002,203,,,x,204,c", "1003"}));
    const StaticZhuZhanJuQingVo& first = *pool.GetStaticDataVo(1001);
    ASSERT_EQ(first.juqings.size(), 1u);
    EXPECT_EQ(first.juqings[0].templateId, 201);
    EXPECT_EQ(first.juqings[0].talks, (std::vector<std::string>{"a", "b"}));
    const StaticZhuZhanJuQingVo& second = *pool.GetStaticDataVo(1002);
    ASSERT_EQ(second.juqings.size(), 2u);
    EXPECT_TRUE(second.juqings[0].talks.empty());  // a speaker with no lines
    EXPECT_EQ(second.juqings[1].templateId, 204);
    EXPECT_TRUE(pool.GetStaticDataVo(1003)->juqings.empty());
}

TEST(SquadAssistTables, SquadBossesAndTasks) {
    StaticZuDuiBossPool bosses;
    // The second boss has "1" where a pair such as "1|2.5" is needed, so its row is left out.
    Fill(bosses, CrLfTable({"1,1001,50000,d,2,1|2.5", "2,1001,50000,d,2,1"}));
    ASSERT_EQ(bosses.datapool.size(), 1u);
    EXPECT_EQ(bosses.GetStaticDataVo(1)->att.attLogic, 1);
    EXPECT_DOUBLE_EQ(bosses.GetStaticDataVo(1)->att.attValue, 2.5);

    StaticZuDuiTaskPool tasks;
    Fill(tasks, CrLfTable({"1,n,7200000000,100,d,i,5,4,3,2,1"}));
    // 7200000000 is above the int limit of 2147483647, so this column must be read as a 64-bit
    // number.
    EXPECT_EQ(tasks.GetStaticDataVo(1)->tm, 7200000000LL);
    EXPECT_EQ(tasks.GetStaticDataVo(1)->otherDamage, 1);
}
