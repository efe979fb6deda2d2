/*
 * Checks how messages with short keys turn into activity windows, and who reads them afterwards. A
 * test sets the server clock with Now where open or closed matters, delivers the times with
 * Receive, and then asks the model, the hooks and readers used by other modules, or a panel. The
 * model sits in the data pool and remembers whether its events were started, so replacing it makes
 * the next message a first one again.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "core/DataPool.h"
#include "herocraft/recruit/RecruitReads.h"
#include "hub/HubReads.h"
#include "shop/activity/ActiveXueJingModel.h"
#include "shop/activity/DoubleSystemPanel.h"
#include "shop/activity/DoubleTitleCell.h"
#include "shop/activity/XueJingUpPanel.h"
#include "campaign/dungeon/DailyHooks.h"

using WindowsTest = ShopTest;

namespace {
// A shared window in milliseconds; most tests set the clock to kStart + 10, just inside it.
constexpr int64_t kStart = 1'000'000, kEnd = 2'000'000;
}

TEST_F(WindowsTest, WindowEdgesAreStrictOnTheServerClock) {
    Receive(Windows({{"a", kStart}, {"b", kEnd}}));
    const struct {
        int64_t now;
        bool open;
    } cases[] = {{kStart, false}, {kStart + 1, true}, {kEnd - 1, true}, {kEnd, false}};
    // Open means start < now < end, so both end points count as closed: 1,000,000 is out,
    // 1,000,001 is in.
    for (const auto& c : cases) {
        Now(c.now);
        EXPECT_EQ(windows().DoubleSystem(0), c.open) << c.now;
        EXPECT_EQ(DailyHooks::DoubleSystem(0), c.open) << "the dungeons read the same window";
    }
}

TEST_F(WindowsTest, DoubleSystemByType) {
    Now(kStart + 10);
    Receive(Windows({{"q", kStart}, {"r", kEnd}}));
    // 9 and -2 are not known types and answer false. -1 is no type of its own but asks whether at
    // least one window is open.
    EXPECT_FALSE(windows().DoubleSystem(9));
    EXPECT_FALSE(windows().DoubleSystem(-2));
    EXPECT_TRUE(windows().DoubleSystem(-1)) << "only the boss battle (8) is open";
    EXPECT_TRUE(windows().DoubleSystem(8));
    for (int t = 0; t < 8; ++t) EXPECT_FALSE(windows().DoubleSystem(t)) << t;

    // The blood arena only by "k"/"l", the main-line campaign only by "m"/"n".
    Receive(Windows({{"k", kStart}, {"l", kEnd}}));
    EXPECT_TRUE(windows().DoubleSystem(5));
    EXPECT_FALSE(windows().DoubleSystem(6));
    // This message has no "k" or "l", and type 5 closes. These pairs do not outlast a message that
    // leaves them out, unlike the optional pairs in the next test.
    Receive(Windows({{"m", kStart}, {"n", kEnd}}));
    EXPECT_FALSE(windows().DoubleSystem(5));
    EXPECT_TRUE(windows().DoubleSystem(6));
}

TEST_F(WindowsTest, OptionalPairsAndBadKeysKeepTheirTimes) {
    Receive(Windows({{"w", 5}, {"x", 6}, {"y", 7}, {"z", 8}, {"u", 11}, {"v", 12}}));
    // Leaves out "w" to "z" and sends text for "u". That one key is logged and skipped, while "v"
    // after it is still read as 22.
    Receive(Windows({{"u", "soon"}, {"v", 22}}));
    EXPECT_EQ(windows().jiziStartTime, 5) << "no \"w\": the word-collect pair stays";
    EXPECT_EQ(windows().jiziEndTime, 6);
    EXPECT_EQ(windows().shuangmianBossStartTime, 7) << "no \"y\": the two-faced boss pair stays";
    EXPECT_EQ(windows().shuangmianBossEndTime, 8);
    EXPECT_EQ(windows().fubenOpenStartTime, 11) << "a text where a time should be keeps the old time";
    EXPECT_EQ(windows().fubenOpenEndTime, 22) << "the rest of the message still applies";
    EXPECT_TRUE(log.Contains("\"u\""));
}

TEST_F(WindowsTest, FirstMessageStartsTheEventsOnceAndAgainAfterAReset) {
    std::vector<std::string> started;
    // Records the word-collect request in place of sending it. On entry the boss requests sent so
    // far must equal the earlier starts, 0 and 0, then 1 and 1; a boss request sent first would
    // make them 1 and 0.
    ActiveXueJingModel::sendJiZiStart = [&] {
        EXPECT_EQ(Sent(299).size(), started.size()) << "the word-collect request goes first";
        started.push_back("jizi");
    };
    Now(kStart + 10);
    // Both windows are open at the set time, so the first message has to start both events.
    const auto both = Windows({{"w", kStart}, {"x", kEnd}, {"y", kStart}, {"z", kEnd}});
    Receive(both);
    ASSERT_EQ(started.size(), 1u);
    auto boss = Sent(299);
    ASSERT_EQ(boss.size(), 1u);
    EXPECT_EQ(boss[0]["operate"], 1);
    Receive(both);
    EXPECT_EQ(started.size(), 1u) << "later messages only move the times";
    EXPECT_EQ(Sent(299).size(), 1u);

    DataPool& pool = *game().dataPool;
    // A new model has not started anything yet, so the same message sends both requests a second
    // time.
    pool.activeXueJingModel = pool.factories.activeXueJingModel(); // as a reset makes it
    Receive(both);
    EXPECT_EQ(started.size(), 2u);
    EXPECT_EQ(Sent(299).size(), 2u);
}

TEST_F(WindowsTest, FilledSlotsReadTheModel) {
    Now(kStart + 10);
    // The small times differ from one another, so a reader connected to the wrong field would show
    // up as a wrong number.
    Receive(Windows({{"startTime", kStart}, {"endTime", kEnd}, {"u", kStart}, {"v", kEnd}, {"s", 3}, {"t", 4},
                     {"w", 5}, {"x", 6}}));
    EXPECT_EQ(RecruitReads::reads.xueJingStartTime(), kStart);
    EXPECT_EQ(RecruitReads::reads.xueJingEndTime(), kEnd);
    EXPECT_TRUE(DailyHooks::InFubenOpenWindow());
    const auto& dots = HubReads::Get().activeXueJing;
    ASSERT_TRUE(dots);
    EXPECT_EQ(dots->xiaoyouxiStartTime, 3);
    EXPECT_EQ(dots->xiaoyouxiEndTime, 4);
    EXPECT_EQ(dots->jiziStartTime, 5);
    EXPECT_EQ(dots->jiziEndTime, 6);
}

TEST_F(WindowsTest, ListShowsEveryOpenWindowWithItsTitle) {
    Now(kStart + 10);
    Receive(Windows({{"c", kStart}, {"d", kEnd}, {"m", kStart}, {"n", kEnd}, {"q", kStart}, {"r", kEnd}}));
    auto* list = Open<DoubleSystemPanel>(PANEL_ID::DoubleSystemPanel);
    ASSERT_TRUE(list);
    std::vector<std::string> titles;
    // Walks the container in child order, which makes this a check of the order of titles too.
    // Children without a title cell are passed over.
    plat::GameObject* box = list->container->gameObject();
    for (size_t i = 0; i < box->childCount(); ++i)
        if (auto* cell = box->GetChild(i)->GetComponent<DoubleTitleCell>()) titles.push_back(cell->txtTitle->text());
    EXPECT_EQ(titles, (std::vector<std::string>{"【恶魔巢穴】", "【主线战斗】", "【不朽丰碑】"}));
}

TEST_F(WindowsTest, RateUpPanelShowsCalendarHoursInUtc8) {
    constexpr int64_t newYear = 1767225600000; // 2026-01-01 00:00 UTC
    // The end is 3 days and 15 hours later, 15:00 UTC on 4 January, which is 23:00 in UTC+8. One
    // hour more would already fall on the 5th there, so the date is tested together with the hour.
    Receive(Windows({{"startTime", newYear}, {"endTime", newYear + 86400000LL * 3 + 3600000LL * 15}}));
    auto* p = Open<XueJingUpPanel>(PANEL_ID::XueJingUpPanel);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->txtStartTime->text(), "2026年1月1日08时");
    EXPECT_EQ(p->txtEndTime->text(), "2026年1月4日23时");
}
