/*
 * Checks the camp war tables: tasks by day, battlefield buffs, points, camps, bets and the
 * settings. Each pool is filled from inline rows and then read by its key. The settings differ:
 * they are read through a pointer that Fill sets to the first row.
 */
#include <gtest/gtest.h>

#include "startup/config/StaticZhanChangBuffPool.h"
#include "startup/config/StaticZhanChangJiFenPool.h"
#include "startup/config/StaticZhenYingListPool.h"
#include "startup/config/StaticZhenYingZhanJiFenPool.h"
#include "startup/config/StaticZhenYingZhanTaskPool.h"
#include "startup/config/StaticZhenYingZhanYaZhuPool.h"
#include "support/LogCapture.h"
#include "tests/startup/TableText.h"

TEST(CampWarTables, TasksByDayKeepFileOrder) {
    StaticZhenYingZhanTaskPool pool;
    Fill(pool, CrLfTable({"1,1,0|3,r,d,10,i,1", "2,21,0|1,r,d,20,i,2", "3,1,4|5,r,d,30,i,1"}));
    auto day1 = pool.GetStaticDataArrayByDay(1);
    // The last cell is the day, so rows 1 and 3 match although row 2 stands between them.
    ASSERT_EQ(day1.size(), 2u);
    EXPECT_EQ(day1[0]->id, 1);
    EXPECT_EQ(day1[1]->id, 3);
    EXPECT_EQ(pool.GetStaticDataArrayByDay(2).size(), 1u);  // kind 21 is an ordinary task here
    EXPECT_TRUE(pool.GetStaticDataArrayByDay(8).empty());
    EXPECT_EQ(pool.GetStaticDataVo(3)->param1, 4);
    EXPECT_EQ(pool.GetStaticDataVo(3)->targetNum, 5);
}

TEST(CampWarTables, BuffFilesStayApartAndTakeWholeNumbersOnly) {
    StaticZhanChangBuffPool battlefield, eventCopy;
    testsupport::LogCapture log;
    // The table name passed here is the one that appears in the log when a row is refused.
    Fill(battlefield, CrLfTable({"1,1|10#2|5,n,d,i,a,b", "2,1|2.5,n,d,i,a,b"}), "Config/ChuanQiBuff");
    Fill(eventCopy, CrLfTable({"1,4|30,m,d,i,a,b"}), "Config/KuangYeBuff");
    EXPECT_TRUE(log.Contains("Config/ChuanQiBuff: line 3, column 1"));
    ASSERT_EQ(battlefield.GetStaticDataVo(1)->atts.size(), 2u);
    EXPECT_EQ(battlefield.GetStaticDataVo(1)->atts[1].attValue, 5);
    EXPECT_EQ(battlefield.GetStaticDataVo(2), nullptr);
    // Both pools have a row with id 1, and each returns its own.
    EXPECT_EQ(eventCopy.GetStaticDataVo(1)->name, "m");

    StaticZhanChangJiFenPool points;
    Fill(points, CrLfTable({"1,10", "2,25"}));
    EXPECT_EQ(points.GetStaticDataVo(2)->jifen, 25);
    EXPECT_EQ(points.GetStaticDataVo(3), nullptr);
}

TEST(CampWarTables, CampsBetsAndTheSettingRow) {
    StaticZhenYingListPool camps;
    Fill(camps, CrLfTable({"1,a,1001,i,一|二|三", "2,b,1002,i,独白"}));
    EXPECT_EQ(camps.GetStaticDataVo(1)->talks.size(), 3u);
    // Talks are split at the "|"; a cell without one gives a list with a single talk.
    EXPECT_EQ(camps.GetStaticDataVo(2)->talks, (std::vector<std::string>{"独白"}));

    StaticZhenYingZhanYaZhuPool bets;
    Fill(bets, CrLfTable({"1,h,j,19,1,2,3"}));
    EXPECT_EQ(bets.GetStaticDataVo(1)->yaZhuType, 19);

    StaticZhenYingZhanJiFenPool setting;
    Fill(setting, CrLfTable({"10,20,5,3,2,2,a,b,c,d,50,2,e,f", "1,1,1,1,1,1,a,b,c,d,1,1,e,f"}));
    // Must hold before the fields are read, as the next checks go through the pointer.
    ASSERT_NE(setting.vo, nullptr);
    EXPECT_EQ(setting.vo->battleJiFen, 10);
    EXPECT_EQ(setting.vo->jueZhanLoseReward, "f");
    // The second row is still loaded, but vo stays on the first: its battleJiFen is 10, not 1.
    EXPECT_EQ(setting.datapool.size(), 2u);
}
