/*
 * Checks the enemy, experience, buff and line-up pools against small tables written in the test.
 * Each test fills a pool and reads it back through its lookups, covering malformed skill cells, a
 * column that is skipped and levels that fall between or outside the rows.
 */
#include <gtest/gtest.h>

#include "startup/config/StaticBuZhenPool.h"
#include "startup/config/StaticBuffPool.h"
#include "startup/config/StaticEnemyInfoPool.h"
#include "startup/config/StaticEnemyPool.h"
#include "startup/config/StaticExpPool.h"
#include "startup/config/StaticLevelUpPool.h"
#include "tests/startup/TableText.h"

#include <limits>

namespace {
// Builds a 20-cell line in which the skill list is cell 16, so tests vary just the id and the
// skills.
std::string EnemyLine(const std::string& id, const std::string& skills) {
    return id + ",10,1,2,3,4,5,6,7,8,9,10,11,12,13," + skills + ",10001,1,name,2";
}
} // namespace

TEST(EnemyTables, EnemySkillsAndFixedStars) {
    StaticEnemyPool pool;
    Fill(pool, CrLfTable({EnemyLine("1", ""), EnemyLine("2", "1001|3#"), EnemyLine("3", "0|0"), EnemyLine("4", "1001|1#1002|2"),
                          EnemyLine("5", "1001")}));
    // Four of five rows survive. A trailing "#" adds no skill, and "0|0" is kept as a skill with
    // id 0 instead of being treated as empty.
    ASSERT_EQ(pool.datapool.size(), 4u);
    EXPECT_TRUE(pool.GetStaticDataVo(1)->skills.empty());
    const StaticEnemyVo& two = *pool.GetStaticDataVo(2);
    ASSERT_EQ(two.skills.size(), 1u);
    EXPECT_EQ(two.skills[0].skillLevel, 3);
    EXPECT_TRUE(two.skills[0].open);
    EXPECT_EQ(two.star, 6);
    EXPECT_EQ(two.jie, 6);
    EXPECT_EQ(two.kangbao, 13);
    EXPECT_EQ(two.pos, 2);
    ASSERT_EQ(pool.GetStaticDataVo(3)->skills.size(), 1u);
    EXPECT_EQ(pool.GetStaticDataVo(3)->skills[0].skillId, 0);
    EXPECT_EQ(pool.GetStaticDataVo(4)->skills[1].skillId, 1002);
    EXPECT_EQ(pool.GetStaticDataVo(5), nullptr);  // an item without its level

    StaticEnemyInfoPool info;
    Fill(info, CrLfTable({"7,n,fig,si,sn,sd"}));
    EXPECT_EQ(info.GetStaticDataVo(7)->skillDesc, "sd");
}

TEST(EnemyTables, ExperienceLookupsSkipColumnThree) {
    StaticExpPool exp;
    StaticLevelUpPool levelUp;
    // The fourth cell holds text in one row and nothing in the other, so reading it as a number
    // would lose rows. Both pools load the same text.
    std::string text = CrLfTable({"1,10,20,anything,1,2,3,4,5,6,7,8", "2,30,40,,1,2,3,4,5,6,7,9"});
    Fill(exp, text);
    Fill(levelUp, text);
    EXPECT_EQ(exp.GetStaticDataVo(1)->heroExp, 20);
    EXPECT_EQ(exp.GetStaticDataVo(1)->exp1, 1);
    EXPECT_EQ(exp.GetStaticDataVo(2)->exp7, 7);
    EXPECT_EQ(exp.GetStaticDataVo(2)->expMid, 9);
    EXPECT_EQ(exp.GetStaticDataVo(3), nullptr);
    EXPECT_EQ(levelUp.GetStaticDataVo(1), 20);
    // A level without a row reports the largest int32 as its experience, so there is no null to
    // check for.
    EXPECT_EQ(levelUp.GetStaticDataVo(3), std::numeric_limits<int32_t>::max());
}

TEST(EnemyTables, BuffStacking) {
    StaticBuffPool pool;
    Fill(pool, CrLfTable({"1,n,1,i,x,x,1", "2,n,1,i,x,x,2"}));
    // The last cell decides stacking: 1 allows it, 2 does not.
    EXPECT_TRUE(pool.GetStaticDataVo(1)->canDuiDie);
    EXPECT_FALSE(pool.GetStaticDataVo(2)->canDuiDie);
}

TEST(EnemyTables, LineUpStepsAndOpeningLevels) {
    StaticBuZhenPool pool;
    // Lookups must also work on an empty pool, where the opening level is 99.
    EXPECT_EQ(pool.getKaiFangLevel(0), 99);
    EXPECT_EQ(pool.getStaticDataVo(5), nullptr);
    Fill(pool, CrLfTable({"1,1,1|0", "10,2,1|1|0", "20,3,1|1|1"}));
    // Picks the row with the highest level not above the one asked for: 15 gives row 10, 100 gives
    // row 20, and 0 lies below the first row.
    EXPECT_EQ(pool.getStaticDataVo(15)->level, 10);
    EXPECT_EQ(pool.getStaticDataVo(10)->level, 10);
    EXPECT_EQ(pool.getStaticDataVo(100)->level, 20);
    EXPECT_EQ(pool.getStaticDataVo(0), nullptr);
    EXPECT_EQ(pool.getKaiFangLevel(1), 1);
    EXPECT_EQ(pool.getKaiFangLevel(2), 10);  // the first row's list does not reach position 2
    EXPECT_EQ(pool.getKaiFangLevel(0), 99);
    // Positions count from 1, so 0, -1 and 7 match no list entry and report 99.
    EXPECT_EQ(pool.getKaiFangLevel(7), 99);
    EXPECT_EQ(pool.getKaiFangLevel(-1), 99);
}
