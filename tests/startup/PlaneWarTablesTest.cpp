/*
 * Checks lookups that choose one row among several candidates: a title by level reached, a reward
 * by rank band, bets by id, and the settings row kept in vo. Where two rows fit equally well, the
 * earlier one in the table wins. A lookup without a fitting row gives a null pointer, which the
 * case loops handle before reading fields.
 */
#include <gtest/gtest.h>

#include "startup/config/StaticWeiMianTitlePool.h"
#include "startup/config/StaticWeiMianZhanJiFenPool.h"
#include "startup/config/StaticWeiMianZhanRankRewardPool.h"
#include "startup/config/StaticWeiMianZhanYaZhuPool.h"
#include "startup/config/StaticXueZhanYaZhuPool.h"
#include "tests/startup/TableText.h"

TEST(PlaneWarTables, TitleLookTakesTheHighestLevelReached) {
    StaticWeiMianTitlePool pool;
    // The rows aren't sorted by level and level 3 appears twice. For level 4 the candidates are 0,
    // 1, 3 and 3; the highest is 3, and the first of those two rows gives "lv3" rather than
    // "lv3b".
    Fill(pool, CrLfTable({"7,0,lv0,a|b|c|d,e,f,g", "7,1,lv1,a|b|c|d,e,f,g", "7,5,lv5,a|b|c|d,e,f,g", "7,3,lv3,a|b|c|d,e,f,g",
                          "7,3,lv3b,a|b|c|d,e,f,g", "8,2,other,a|b|c|d,e,f,g"}));
    struct Case {
        int32_t level;
        const char* icon;
    } cases[] = {{4, "lv3"}, {9, "lv5"}, {3, "lv3"}, {1, "lv1"}, {0, nullptr}, {-2, nullptr}};
    // Level 0 finds nothing even though a row for level 0 exists, so lookups begin to answer at
    // level 1.
    for (const Case& c : cases) {
        const StaticWeiMianTitleVo* row = pool.GetStaticDataVo(7, c.level);
        if (!c.icon) {
            EXPECT_EQ(row, nullptr) << c.level;
            continue;
        }
        ASSERT_NE(row, nullptr) << c.level;
        EXPECT_EQ(row->icon, c.icon) << c.level;
    }
    EXPECT_EQ(pool.GetStaticDataVo(8, 1), nullptr);  // its levels start above 1
}

TEST(PlaneWarTables, RankBandsAndBets) {
    StaticWeiMianZhanRankRewardPool bands;
    // Bands 4-10 and 8-20 overlap, and rank 9 takes "b" from the earlier row. Both ends of a band
    // belong to it.
    Fill(bands, CrLfTable({"1,3,a", "4,10,b", "8,20,c"}));
    struct Case {
        int32_t rank;
        const char* reward;
    } cases[] = {{3, "a"}, {4, "b"}, {9, "b"}, {15, "c"}, {21, ""}, {0, ""}};
    for (const Case& c : cases) {
        const StaticWeiMianZhanRankRewardVo* row = bands.GetStaticDataVo(c.rank);
        EXPECT_EQ(row ? row->reward : "", c.reward) << c.rank;
    }

    StaticWeiMianZhanYaZhuPool bets;
    Fill(bets, CrLfTable({"1,h,j,3,10,20,50,l"}));
    EXPECT_EQ(bets.GetStaticDataVo(1)->price3, 50);
    EXPECT_EQ(bets.GetStaticDataVo(1)->juezhanLoseReward, "l");
    StaticXueZhanYaZhuPool blood;
    Fill(blood, CrLfTable({"2,r,1,2,3,4,5"}));
    EXPECT_EQ(blood.GetStaticDataVo(2)->price5, 5);
    EXPECT_EQ(blood.GetStaticDataVo(1), nullptr);
}

TEST(PlaneWarTables, QualifyingBoxesComeFromTheFirstRow) {
    StaticWeiMianZhanJiFenPool pool;
    EXPECT_EQ(pool.vo, nullptr);
    // The second row is accepted with "x" in its first eight cells, so those cells aren't parsed
    // as numbers. It joins datapool, but vo keeps pointing to the first row's values.
    Fill(pool, CrLfTable({"0,0,0,0,0,0,0,0,a,b,c", "x,x,x,x,x,x,x,x,d,e,f", "0,0,0,0,0,0,0,0,g,h"}));
    ASSERT_NE(pool.vo, nullptr);
    EXPECT_EQ(pool.vo->dailyReward1, "a");
    EXPECT_EQ(pool.vo->dailyReward5, "c");
    EXPECT_EQ(pool.datapool.size(), 2u);  // ten cells are too few
    StaticWeiMianZhanJiFenPool empty;
    // A table with just a header line has no rows, which leaves vo null.
    Fill(empty, "h\r\n");
    EXPECT_EQ(empty.vo, nullptr);
}
