/*
 * Checks the quiz's text formatting and its state model without opening a panel. The first two
 * tests call static formatters with boundary values. The last one delivers pd 1094 and follows it
 * into both the model and HubReads.
 */
#include <gtest/gtest.h>

#include "QuizFixture.h"
#include "hub/HubReads.h"
#include "social/quiz/DaTiModel.h"
#include "social/quiz/DaTiPanel.h"

namespace {

using json = nlohmann::json;

TEST(DaTiTimeText, DurationsOnScreenAndInRanking) {
    struct Case {
        int64_t ms;
        const char* screen;
        const char* ranking;
    };
    // 90061000 ms is 86400000 + 3600000 + 60000 + 1000, one of each unit. Units below the leading
    // one take two digits, part seconds are dropped, days have no upper limit here, and a negative
    // span reads as 0.
    const Case cases[] = {
        {59999, "59秒", "59秒"},
        {61000, "1分01秒", "1分01秒"},
        {3600000, "1小时00分00秒", "1时00分00秒"},
        {90061000, "1天01小时01分01秒", "1天01时01分01秒"},
        {int64_t(400) * 86400000, "400天00小时00分00秒", "400天00时00分00秒"},
        {-1500, "0秒", "0秒"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DaTiModel::TimeText(c.ms, DaTiModel::kHourScreen), c.screen) << c.ms;
        EXPECT_EQ(DaTiModel::TimeText(c.ms, DaTiModel::kHourRanking), c.ranking) << c.ms;
    }
}

TEST(DaTiPanelTexts, EventDatesAndGold) {
    // The end is midnight at the start of 06-08 in UTC+8, so the last day shown is 06/07.
    EXPECT_EQ(DaTiPanel::HuoDongTime(1685548800000, 1686153600000), "06/01/2023-06/07/2023");
    // Amounts are cut, not rounded: 123456 / 10000 gives 12, and 5 << 40 is 5497558138880, which
    // over 100000000 gives 54975. 99999 still prints in full.
    const std::pair<int64_t, const char*> gold[] = {
        {0, "0"}, {99999, "99999"}, {123456, "12万"}, {99999999, "9999万"}, {1234567890, "12亿"}, {int64_t(5) << 40, "54975亿"}};
    for (const auto& [amount, text] : gold) EXPECT_EQ(DaTiPanel::GoldText(amount), text) << amount;
}

TEST_F(QuizTest, Pd1094ReplacesTheStateAndFeedsTheRedDot) {
    Receive(State({{"jifen", 7}, {"reward2", true}, {"totalTime", int64_t(1) << 40}}));
    EXPECT_EQ(model().jifen, 7);
    EXPECT_TRUE(model().Reward(2));
    EXPECT_EQ(model().totalTime, int64_t(1) << 40);
    ASSERT_TRUE(HubReads::Get().daTi);
    EXPECT_EQ(HubReads::Get().daTi->jifen, 7);
    EXPECT_TRUE(HubReads::Get().daTi->reward[1]);
    EXPECT_EQ(HubReads::Get().daTi->endTime, kEnd);

    // reward1 is a number where a bool is due, and the valid jifen of 9 is refused along with it:
    // a message applies whole or not at all.
    Receive(State({{"jifen", 9}, {"reward1", 1}}));
    EXPECT_EQ(model().jifen, 7) << "a message of wrong types leaves the model as it was";
    EXPECT_TRUE(log.Contains("pd 1094 skipped"));
}

} // namespace
