// The goal events' records and models, the challenge sign-in's record, and what they hand to
// the red dots and to the screens below the shop.
#include "GoalsFixture.h"

#include "campaign/dungeon/DailyHooks.h"
#include "campaign/level/GameLevelHooks.h"
#include "core/Opcodes.h"
#include "hero/skill/Active7Vo.h"
#include "herocraft/rebirth/RebirthHooks.h"
#include "hub/HubReads.h"
#include "shop/activity/Active15Model.h"
#include "shop/activity/Active7Model.h"
#include "shop/activity/LaoQuVo.h"
#include "startup/config/StaticActive7Pool.h"

namespace {

using nlohmann::json;

class GoalModelsTest : public GoalsTest {};

// Goal 7007 opens on day 3 with target 15, and 7005 opens on day 2 with target 10 and type 19.
// Each false case breaks one condition and leaves the rest met, so a failure points at the
// condition that was lost.
TEST_F(GoalModelsTest, SevenDayTipNeedsTheRowTheOpenDayTheTargetAndNoClaim) {
    struct Case {
        const char* what;
        int64_t now;
        json goal;
        bool tip;
    } cases[] = {
        {"no table row", kStart, Goal(9999, 100), false},
        {"target reached on its open day", kStart + 2 * kDay, Goal(7007, 15), true},
        {"the day before it opens", kStart + kDay, Goal(7007, 15), false},
        {"claimed", kStart + 2 * kDay, Goal(7007, 15, true), false},
        {"one short", kStart + 2 * kDay, Goal(7007, 14), false},
        {"type 19 counts param", kStart + kDay, Goal(7005, 0, false, 10), true},
        {"type 19 ignores num", kStart + kDay, Goal(7005, 10, false, 0), false},
    };
    for (const Case& c : cases) {
        Now(c.now);
        Receive(State7({c.goal}));
        // A record without a table row, such as 9999, still takes a place in the list; it just
        // gets no tip. The count must hold before cells[0] is read.
        ASSERT_EQ(a7().cells.size(), 1u) << c.what;
        EXPECT_EQ(a7().cells[0].tip, c.tip) << c.what;
    }
}

TEST_F(GoalModelsTest, TheCompactFormKeepsTheClaimAndTipAndRejectsABadEntry) {
    Now(kStart);
    // The two goals cover both flag patterns: 7001 is claimed and has no tip, 7002 is unclaimed at
    // 5 of 5 and has one.
    Receive(State7({Goal(7001, 5, true), Goal(7002, 5)}));
    ASSERT_TRUE(a7().cells[1].tip);
    // Each record is copied, so the model's own list keeps its values and cells[0] can serve as
    // the starting point for the bad entries below.
    for (Active7Vo vo : a7().cells) {
        const Active7Vo before = vo;
        ASSERT_TRUE(vo.UpdateJueXing(json{{"a", 3}, {"b", 4}, {"c", 5}}));
        EXPECT_EQ(vo.id, 3);
        EXPECT_EQ(vo.num, 4);
        EXPECT_EQ(vo.param, 5);
        EXPECT_EQ(vo.hadGetReward, before.hadGetReward);
        EXPECT_EQ(vo.tip, before.tip);
    }
    Active7Vo vo = a7().cells[0];
    // The bad entries lack b, hold text for b, hold a fraction for c, or aren't an object. In the
    // third, a and b are readable, yet id and num must not move: the whole entry is checked before
    // any field is written.
    for (const json& bad : {json{{"a", 1}}, json{{"a", 1}, {"b", "2"}}, json{{"a", 1}, {"b", 2}, {"c", 1.5}}, json(7)}) {
        Active7Vo before = vo;
        EXPECT_FALSE(vo.UpdateJueXing(bad)) << bad;
        EXPECT_EQ(vo.id, before.id) << bad;
        EXPECT_EQ(vo.num, before.num) << bad;
    }
}

// Day 1 lasts up to the millisecond before the next midnight. The result is held between 1 and the
// table's last day, so 30 days on gives 7 and a clock before the start gives 1. The clock moves
// without a new message, so the day is worked out on each call.
TEST_F(GoalModelsTest, SevenDayDayFollowsTheClockFromTheStart) {
    Receive(State7({}));
    const struct {
        const char* what;
        int64_t now;
        int day;
    } clock[] = {
        {"start", kStart, 1},
        {"last instant of day 1", kStart + kDay - 1, 1},
        {"next midnight", kStart + kDay, 2},
        {"30 days on", kStart + 30 * kDay, 7},
        {"12 hours before the start", kStart - kDay / 2, 1},
    };
    for (const auto& c : clock) {
        Now(c.now);
        EXPECT_EQ(a7().OverDay(), c.day) << c.what;
    }
    // A start no clock reaches from now (a broken message) reads as past the end or before day 1.
    a7().startTime = INT64_MIN;
    // The clock is positive here, so now minus INT64_MIN doesn't fit in 64 bits; a plain
    // subtraction would overflow instead of ending at the last day.
    EXPECT_EQ(a7().OverDay(), 7);
    // The clock must be negative for this half: -kDay minus INT64_MAX falls below INT64_MIN, while
    // a positive clock would still fit.
    Now(-kDay);
    a7().startTime = INT64_MAX;
    EXPECT_EQ(a7().OverDay(), 1);
    // Without the table there is no last day to hold the result to, and 0 stands for no day at
    // all.
    tables.staticActive7Pool.reset();
    EXPECT_EQ(a7().OverDay(), 0);
}

TEST_F(GoalModelsTest, FifteenDayCapsTheDayAndReadsTipsAgainstTheMessagesDay) {
    Receive(State15({Goal(15003, 0, false, 15), Goal(15001, 5)}, 16));
    EXPECT_EQ(a15().OverDay(), 15);
    EXPECT_EQ(a15().nowDay, 16); // the red dots read it too
    // Both goals are open and reached, 15003 by param 15 of 15 and 15001 by num 5 of 5. Day 16
    // lies past the event's last day, which alone takes their tips away.
    for (const Active15Vo& vo : a15().cells) EXPECT_FALSE(vo.tip) << vo.id;

    // 15004 is sent twice, once with its 20 in param and once in num. Both records stay, so the
    // list follows the message entry by entry and doesn't merge equal ids.
    Receive(State15({Goal(15003, 0, false, 15), Goal(15004, 0, false, 20), Goal(15004, 20), Goal(15015, 75)}, 15));
    ASSERT_EQ(a15().cells.size(), 4u);
    EXPECT_TRUE(a15().cells[0].tip);  // type 28 counts param
    EXPECT_TRUE(a15().cells[1].tip);  // type 19 too, on day 15
    EXPECT_FALSE(a15().cells[2].tip); // and not num
    EXPECT_TRUE(a15().cells[3].tip);  // opens today
    // The clock hasn't moved since the last message; just nowDay went from 15 to 14, and goal
    // 15015, which opens on day 15, loses its tip.
    Receive(State15({Goal(15015, 75)}, 14));
    EXPECT_FALSE(a15().cells[0].tip);
}

TEST_F(GoalModelsTest, EachMessageReplacesTheListAndSkipsOnlyTheGoalsThatDoNotRead) {
    Receive(State7({Goal(7001, 1), Goal(7002, 2)}));
    ASSERT_EQ(a7().cells.size(), 2u);
    Receive(State7({}));
    EXPECT_TRUE(a7().cells.empty());

    // The second entry is a bare number and the third has text for num. Both are dropped and the
    // goals around them close up, so 7003 lands at index 1.
    json broken = State7({Goal(7001, 1), json(5), json{{"id", 7002}, {"num", "x"}, {"param", 0}, {"hadGetReward", false}},
                          Goal(7003, 3)});
    Receive(broken);
    ASSERT_EQ(a7().cells.size(), 2u);
    EXPECT_EQ(a7().cells[1].id, 7003);
    EXPECT_TRUE(a7().GetActive(7003));
    EXPECT_FALSE(a7().GetActive(7002));

    // The second entry has an id but no counts, which is not enough for a record.
    json wrong15 = State15({Goal(15001, 1), json{{"id", 15002}}}, 1);
    Receive(wrong15);
    ASSERT_EQ(a15().cells.size(), 1u);
    Receive(json{{"pd", Opcodes::RESPONSE_ACTIVE15}, {"startTime", kStart}, {"nowTime", 0}, {"nowDay", 2}});
    EXPECT_TRUE(a15().cells.empty()); // without a list nothing of the old one stays
}

TEST_F(GoalModelsTest, ChallengeBonusReachesEveryScreenThatReadsIt) {
    // The bonus goes from off to on, so a reader that kept its first answer would still say 0 in
    // the second round.
    for (bool on : {false, true}) {
        Receive(json{{"pd", LaoQuVo::kPd}, {"a", 3}, {"b", false}, {"c", true}, {"d", on}, {"e", 19}});
        const int want = on ? 10 : 0;
        EXPECT_EQ(laoqu().addExp, want);
        EXPECT_EQ(DailyHooks::LaoQuAddExp(), want);
        ASSERT_TRUE(GameLevelHooks::hooks.laoQuAddExp);
        EXPECT_EQ(GameLevelHooks::hooks.laoQuAddExp(), want);
        EXPECT_EQ(RebirthHooks::LaoQuAddExp(), want);
    }
    // Fields are read one by one: the text in a leaves rewardTimes at the 3 of the earlier
    // message, while e in the same message still sets attackTimes to 25.
    Receive(json{{"pd", LaoQuVo::kPd}, {"a", "x"}, {"b", true}, {"c", true}, {"d", true}, {"e", 25}});
    EXPECT_EQ(laoqu().rewardTimes, 3); // kept
    EXPECT_EQ(laoqu().attackTimes, 25);
}

// On day 3, 7001 is at 5 of 5 and has a tip, while 7002 is at 1 of 5 and has none. The 15-day
// event starts a day before the 7-day one, so a start time taken from the wrong event would show.
TEST_F(GoalModelsTest, RedDotsAndTheCampaignReadTheEventsAsReceived) {
    ASSERT_TRUE(GameLevelHooks::hooks.active15StartTime);
    Now(kStart + 2 * kDay);
    Receive(State7({Goal(7001, 5), Goal(7002, 1)}));
    Receive(State15({Goal(15001, 5)}, 1, kStart - kDay));
    Receive(json{{"pd", LaoQuVo::kPd}, {"a", 2}, {"b", false}, {"c", true}, {"d", false}, {"e", 20}});
    const HubReads& r = HubReads::Get();
    ASSERT_TRUE(r.active7 && r.active15 && r.laoqu);
    EXPECT_EQ(r.active7->endTime, kStart + 7 * kDay);
    ASSERT_EQ(r.active7->cells.size(), 2u);
    EXPECT_TRUE(r.active7->cells[0].tip);
    EXPECT_FALSE(r.active7->cells[1].tip);
    EXPECT_EQ(r.active15->startTime, kStart - kDay);
    EXPECT_TRUE(r.active15->cells[0].tip);
    EXPECT_EQ(r.laoqu->attackTimes, 20);
    EXPECT_EQ(GameLevelHooks::hooks.active15StartTime(), kStart - kDay);
}

} // namespace
