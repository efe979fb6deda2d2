/*
 * Fills the activity, achievement and daily task tables from short inline rows and checks their
 * lookups. Each test builds its own pools, passes the rows through CrLfTable and Fill, and then
 * compares ids or single fields. Expected id lists follow the order of the rows in the table. The
 * achievement lookups also depend on ConfigGameState, which is shared between tests and has to be
 * put back.
 */
#include <gtest/gtest.h>

#include "startup/config/ConfigGameState.h"
#include "startup/config/StaticAchievementPool.h"
#include "startup/config/StaticActive15Pool.h"
#include "startup/config/StaticActivePool.h"
#include "startup/config/StaticEveryDayTaskPool.h"
#include "tests/startup/TableText.h"

namespace {
std::vector<int32_t> Ids(const std::vector<const StaticActiveVo*>& rows) {
    std::vector<int32_t> ids;
    for (auto* r : rows) ids.push_back(r->id);
    return ids;
}
} // namespace

TEST(ActivityTables, CumulativeRechargeRowsOfATier) {
    StaticActivePool pool;
    // Tier 1: ids 6001..6003 from 100, 200, 300; tier 2: 6016..6018 from 200, 400, 600.
    Fill(pool, CrLfTable({"6001,7,0,r,d,100,i,1", "6002,7,0,r,d,200,i,1", "6003,7,0,r,d,300,i,1", "6016,7,0,r,d,200,i,2",
                          "6017,7,0,r,d,400,i,2", "6018,7,0,r,d,600,i,2", "6019,7,0,r,d,900,i,3"}));
    // Tier 0 has no rows, however large the amount.
    EXPECT_TRUE(pool.GetStaticLeiChongVo(10000, 0).empty());
    // An amount below the tier's first step, 200, still gives the tier's three rows.
    EXPECT_EQ(Ids(pool.GetStaticLeiChongVo(50, 2)), (std::vector<int32_t>{6016, 6017, 6018}));
    EXPECT_EQ(Ids(pool.GetStaticLeiChongVo(400, 2)), (std::vector<int32_t>{6016, 6017, 6018}));  // 400 counts as reached
    EXPECT_EQ(Ids(pool.GetStaticLeiChongVo(200, 2)), (std::vector<int32_t>{6016, 6017, 6018}));
    EXPECT_EQ(Ids(pool.GetStaticLeiChongVo(5000, 2)), (std::vector<int32_t>{6016, 6017, 6018}));  // 6019 is tier 3
    EXPECT_EQ(Ids(pool.GetStaticLeiChongVo(5000, 1)), (std::vector<int32_t>{6001, 6002, 6003}));
    EXPECT_TRUE(pool.GetStaticLeiChongVo(50, 5).empty());  // no rows for the tier's ids
}

TEST(ActivityTables, WeeklySignInAndTypeLookups) {
    StaticActivePool pool;
    Fill(pool, CrLfTable({"1,7,1|20|3,r,d,0,i,0", "2,7,5,r,d,3,i,0", "3,5,0,r,d,3,i,0", "4,5,0,r,d,0,i,0", "5,5,0,r,d,1,i,0"}));
    EXPECT_EQ(pool.GetStaticDataVoById(1)->param, (std::vector<int32_t>{1, 20, 3}));
    EXPECT_EQ(pool.GetStaticDataVoById(2)->param, (std::vector<int32_t>{5}));
    // Row 2 has type 7 as well, but its sixth cell is 3, so a lookup for 0 leaves it out.
    EXPECT_EQ(Ids(pool.GetStaticDataVo(7, 0)), (std::vector<int32_t>{1}));
    // A 0 in the sixth cell matches here too: row 3 holds 3 and row 4 holds 0, while row 5 with 1
    // is left out.
    EXPECT_EQ(Ids(pool.GetStaticDataVo(5, 3)), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(Ids(pool.GetStaticDataVoByType(5)), (std::vector<int32_t>{3, 4, 5}));
    // The sign-in lookup treats 0 differently: asked for 1 it gives row 3 (3) and row 5 (1), but
    // not row 4 (0).
    EXPECT_EQ(Ids(pool.GetStaticQianDaoVo(5, 1)), (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(pool.GetStaticDataVoById(9), nullptr);
}

TEST(ActivityTables, EventDaysLeaveOutChestsAndPoolsStayApart) {
    StaticActive15Pool first, second;
    Fill(first, CrLfTable({"1,3,0|5,r,d,10,i,1", "2,21,0|30,r,d,0,i,1", "3,4,1|5,r,d,10,i,2", "1,9,0|1,r,d,0,i,9"}));
    Fill(second, CrLfTable({"7,3,0|5,r,d,10,i,1"}));
    // Row 2 also belongs to day 1, but its type 21 keeps it out of the day list; the type lookup
    // below still finds it.
    ASSERT_EQ(first.GetStaticDataArrayByDay(1).size(), 1u);
    EXPECT_EQ(first.GetStaticDataArrayByDay(1)[0]->id, 1);
    ASSERT_EQ(first.GetStaticDataArrayByType(21).size(), 1u);
    EXPECT_EQ(first.GetStaticDataArrayByType(21)[0]->targetNum, 30);
    EXPECT_EQ(first.GetStaticDataVo(1)->openDay, 1);  // the first of two rows with id 1
    EXPECT_EQ(first.GetStaticDataVo(7), nullptr);
    EXPECT_NE(second.GetStaticDataVo(7), nullptr);
}

TEST(ActivityTables, LateTitleAchievementsMoveToSeriesSix) {
    StaticAchievementPool pool;
    Fill(pool, CrLfTable({"10290,23,36,0|1,r,n,d,i,100089", "10289,23,36,0|1,r,n,d,i,0", "10300,6,7,0|1,r,n,d,i,0",
                          "10291,20,36,0|1,r,n,d,i,0"}));
    const StaticAchievementVo& moved = *pool.GetStaticDataVo(10290);
    EXPECT_EQ(moved.groupId, 6);
    // The new type is 1000 plus the old group: 23 becomes 1023, and row 10291 from group 20
    // becomes 1020.
    EXPECT_EQ(moved.type, 1023);
    EXPECT_EQ(pool.GetStaticDataVo(10289)->groupId, 23);
    EXPECT_EQ(pool.GetStaticDataVo(10289)->type, 36);
    EXPECT_EQ(pool.GetStaticDataVoByTitle(100089), &moved);
    // Only 10289 keeps type 36, since 10290 and 10291 were both given new types.
    EXPECT_EQ(pool.GetStaticDataVoByType(36).size(), 1u);

    auto ids = [&] {
        std::vector<int32_t> out;
        for (auto* r : pool.GetStaticDataVoByGroup(6)) out.push_back(r->id);
        return out;
    };
    // Moved rows stay out of the group list until their title is owned, so just the row that was
    // in group 6 from the start shows.
    EXPECT_EQ(ids(), (std::vector<int32_t>{10300}));
    ConfigGameState::Get().ownsChengHao = [](int title) { return title == 100089; };
    EXPECT_EQ(ids(), (std::vector<int32_t>{10290, 10300}));  // kind 1020 still needs title 100035
    // The hook sits in shared state and would otherwise outlive this test.
    ConfigGameState::Get().ownsChengHao = nullptr;
    EXPECT_EQ(pool.GetStaticDataVoByGroup(23).size(), 1u);
}

TEST(ActivityTables, DailyTaskReadsItsThreePartCondition) {
    StaticEveryDayTaskPool pool;
    Fill(pool, CrLfTable({"1,t,2,4|0|5|x,r,i", "2,t,2,4|0,r,i"}));
    // The third part of the condition is the count, so 4|0|5|x gives 5 and the extra part does no
    // harm. Row 2 has two parts and is dropped.
    ASSERT_EQ(pool.datapool.size(), 1u);
    EXPECT_EQ(pool.GetStaticDataVo(1)->needTimes, 5);
    EXPECT_EQ(StaticEveryDayTaskPool().GetStaticDataVo(1), nullptr);
}
