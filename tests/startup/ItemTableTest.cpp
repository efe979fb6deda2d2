#include <gtest/gtest.h>

#include "startup/config/StaticItemPool.h"
#include "startup/config/StaticJiZiDuiHuanPool.h"
#include "startup/config/StaticLaoQuQianDaoPool.h"
#include "startup/config/StaticQianDaoPool.h"
#include "support/LogCapture.h"
#include "tests/startup/TableText.h"

TEST(ItemTable, RewardCellFillsContentsAndEffect) {
    testsupport::LogCapture log;
    StaticItemPool pool;
    Fill(pool, CrLfTable({"1,0,0|0,1,none,d,i,5,1,1,0,3,1,2,9", "2,0,21|0|5,1,pill,d,i,5,2,0,0,4,0,0,0",
                          "3,1,1|0|5#3|0|2,1,box,d,i,5,1,1,0,5,0,0,0", "4,0,21|0,1,bad,d,i,5,1,1,0,1,0,0,0",
                          "5,0,0|0,1,short,d,i,5,1,1,0,1,0,0", "6,0,0|0,1,x,d,i,5,01,true,0,1,0,0,0"}),
         "Config/item");
    ASSERT_EQ(pool.datapool.size(), 3u);
    const StaticItemVo& none = *pool.GetStaticDataVo(1);
    EXPECT_TRUE(none.rewards.empty());
    EXPECT_EQ(none.itemType, 0);
    // "0|0" means no reward: the list stays empty, yet itemReward keeps the raw text.
    EXPECT_EQ(none.itemReward, "0|0");
    EXPECT_TRUE(none.canUse);
    EXPECT_TRUE(none.canLianZhi);
    EXPECT_EQ(none.color, 3);
    EXPECT_EQ(none.lianzhiExp, 9);

    const StaticItemVo& pill = *pool.GetStaticDataVo(2);
    EXPECT_EQ(pill.rewards, (std::vector<std::string>{"21|0|5"}));
    // A single reward is also unpacked into type, id and value, here 21, 0 and 5.
    EXPECT_EQ(pill.itemType, 21);
    EXPECT_EQ(pill.itemId, 0);
    EXPECT_EQ(pill.itemValue, 5);
    EXPECT_FALSE(pill.canUse);  // only 1 makes an item usable

    const StaticItemVo& box = *pool.GetStaticDataVo(3);
    EXPECT_EQ(box.rewards.size(), 2u);
    // With two rewards joined by "#" there is no single effect to unpack, so itemType stays 0.
    EXPECT_EQ(box.itemType, 0);

    EXPECT_EQ(pool.GetStaticDataVo(4), nullptr);
    EXPECT_TRUE(log.Contains("Config/item: line 5, column 2"));   // one item needs three parts
    EXPECT_TRUE(log.Contains("Config/item: line 6, column 14"));  // fewer than 15 cells
    EXPECT_TRUE(log.Contains("Config/item: line 7, column 9"));   // "01" is a number, "true" is not
    EXPECT_EQ(StaticItemVo().color, 1);
}

TEST(ItemTable, ExchangeAndSignInTables) {
    testsupport::LogCapture log;
    StaticJiZiDuiHuanPool exchange;
    // The exchange cells are id|count pairs. "12" in the second row has no count, which drops that
    // whole row.
    Fill(exchange, CrLfTable({"1,11|1,12|2,13|3,14|4,3|0|100,5", "2,11|1,12,13|3,14|4,r,1"}), "Config/ZhouNianDuiHuan");
    ASSERT_EQ(exchange.datapool.size(), 1u);
    const StaticJiZiDuiHuanVo& offer = *exchange.GetStaticDataVo(1);
    EXPECT_EQ(offer.touId, 12);
    EXPECT_EQ(offer.touNum, 2);
    EXPECT_EQ(offer.shuaiNum, 4);
    EXPECT_EQ(offer.limitTime, 5);
    EXPECT_TRUE(log.Contains("Config/ZhouNianDuiHuan: line 3, column 2"));

    StaticLaoQuQianDaoPool signIn;
    Fill(signIn, CrLfTable({"1,1|0|100", "2,3|0|5"}));
    EXPECT_EQ(signIn.GetStaticDataVo(2)->reward, "3|0|5");
    EXPECT_EQ(signIn.GetStaticDataVo(3), nullptr);

    StaticQianDaoPool monthly;
    EXPECT_EQ(monthly.GetStaticDataVo(1), nullptr);
    StaticQianDaoRewardVo r(4, "x");
    EXPECT_EQ(r.day, 4);
}
