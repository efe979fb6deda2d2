/*
 * Checks the arena tier lookup with its fallback, the chest lookup by count and the bet reward
 * table, which is read without a key. The rows overlap or repeat on purpose, so the results show
 * which one wins.
 */
#include <gtest/gtest.h>

#include "startup/config/StaticJjcPool.h"
#include "startup/config/StaticKuangYeZhanChangRewardPool.h"
#include "startup/config/StaticMoNiZhanRewardPool.h"
#include "tests/startup/TableText.h"

TEST(ArenaRewardTables, ArenaTierByPointsFallsBackToTheLastRow) {
    StaticJjcPool pool;
    Fill(pool, CrLfTable({"0,999,20,w,r1,s1,青铜,2,i", "1000,1999,18,w,r2,s2,白银,3,i", "500,1500,1,w,r3,s3,重叠,2,i"}));
    struct Case {
        int32_t points;
        // The first row whose range holds the points wins, both ends included: 1000 and 500 also
        // lie in the third row, yet give the earlier ones. 5000 and -1 lie in no range and get the
        // last row.
        const char* tier;
    } cases[] = {{1000, "白银"}, {999, "青铜"}, {500, "青铜"}, {5000, "重叠"}, {-1, "重叠"}};
    for (const Case& c : cases) EXPECT_EQ(pool.GetStaticDataVo(c.points)->duanwei, c.tier) << c.points;
    // With no rows there is nothing to fall back to.
    EXPECT_EQ(StaticJjcPool().GetStaticDataVo(10), nullptr);

    auto byLevel = pool.GetStaticDataVoByLevel(2);
    ASSERT_EQ(byLevel.size(), 2u);
    EXPECT_EQ(byLevel[0]->duanwei, "重叠");  // last row first
    EXPECT_EQ(byLevel[1]->duanwei, "青铜");
    EXPECT_TRUE(pool.GetStaticDataVoByLevel(7).empty());
}

TEST(ArenaRewardTables, EventChestsByCountAndTheFirstBetWinRow) {
    StaticKuangYeZhanChangRewardPool chests;
    Fill(chests, CrLfTable({"1,a", "2,b", "2,c"}));
    // Two rows have the count 2 and the first wins. The count must match exactly, so 3 finds
    // nothing.
    EXPECT_EQ(chests.GetStaticDataVo(2)->reward, "b");
    EXPECT_EQ(chests.GetStaticDataVo(3), nullptr);

    StaticMoNiZhanRewardPool bets;
    EXPECT_EQ(bets.GetStaticDataVo(), nullptr);
    Fill(bets, CrLfTable({"one,three,five", "x,y,z"}));
    EXPECT_EQ(bets.GetStaticDataVo()->reward1, "one");
    EXPECT_EQ(bets.GetStaticDataVo()->reward5, "five");
}
