/*
 * Checks the recruit price arithmetic with plain numbers, without a scene. TenText and TenCost
 * price ten draws, HundredPrice splits a hundred draws into diamonds and tickets, and
 * HundredQuestion words the result for the player.
 */
#include <gtest/gtest.h>

#include "herocraft/recruit/ZhaoMuPrice.h"

TEST(ZhaoMuPriceTest, TenAndHundredPrices) {
    struct Case {
        int32_t price, r;
        bool sale;
        int32_t tickets;
        std::string ten;
        int32_t unit, hundred, items;
    };
    // A sale takes ten per cent off before r is subtracted: 1800 becomes 1620, less 100 is 1520. A
    // hundred draws are ten such blocks at the floored unit, and a ticket pays for one block.
    // Three tickets leave 7 × 1700; of twelve only ten are used.
    const Case cases[] = {
        {1800, 120, false, 0, "1680", 1800, 16800, 0},
        {255, 0, true, 0, "229.5", 229, 2290, 0}, // the ten price keeps its decimals, the unit is floored
        {1800, 100, true, 0, "1520", 1620, 15200, 0},
        {1800, 100, false, 3, "1700", 1800, 7 * 1700, 3},
        {1800, 100, false, 12, "1700", 1800, 0, 10},
        {1800, 0, false, -2, "1800", 1800, 18000, 0}, // a negative count never lowers the price
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ten);
        EXPECT_EQ(ZhaoMuPrice::TenText(c.price, c.r, c.sale), c.ten);
        const ZhaoMuPrice::Hundred h = ZhaoMuPrice::HundredPrice(c.price, c.r, c.sale, c.tickets);
        EXPECT_EQ(h.unit, c.unit);
        EXPECT_EQ(h.price, c.hundred);
        EXPECT_EQ(h.costItemNum, c.items);
    }
    EXPECT_DOUBLE_EQ(ZhaoMuPrice::TenCost(255, 0, true), 255 * 0.9);
}

TEST(ZhaoMuPriceTest, TheQuestionNamesDiamondsAndTickets) {
    // The braces hold the unit, the diamonds and the tickets, in that order.
    EXPECT_EQ(ZhaoMuPrice::HundredQuestion({1800, 11900, 3}), "您正在进行100次招募，\n将消耗11900钻石与3张十连抽券，是否确认");
    EXPECT_EQ(ZhaoMuPrice::HundredQuestion({1800, 0, 10}), "您正在进行100次招募，\n将消耗0钻石与10张十连抽券，是否确认");
    // Without tickets their part of the sentence is dropped, whereas zero diamonds are still
    // named.
    EXPECT_EQ(ZhaoMuPrice::HundredQuestion({1800, 18000, 0}), "您正在进行100次招募，\n将消耗18000钻石，是否确认");
}
