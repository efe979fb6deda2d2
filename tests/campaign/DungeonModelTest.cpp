/*
 * Checks the rules behind the daily dungeons, special dungeons and bosses without opening a panel.
 * Most tests push a server message through the fixture and read the model's totals or fields; idle
 * level, rebirth, server time and the open window come from hooks and helpers the test controls.
 * Rejected messages are checked for leaving earlier values alone, and requests are compared as raw
 * text where key order matters. The last tests cover pure text and number helpers.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "DailyFixture.h"
#include "campaign/boss/BossModel.h"
#include "campaign/boss/BossScreen.h"
#include "campaign/boss/ShuangMianBossHuoDongModel.h"
#include "campaign/boss/ShuangMianBossHuoDongPacket.h"
#include "campaign/dungeon/DailyUi.h"
#include "ui/widgets/ScreenKit.h"
#include "campaign/dungeon/DailyHooks.h"
#include "campaign/dungeon/FuBenHuoDongPacket.h"
#include "campaign/dungeon/FuBenTeShuPacket.h"
#include "campaign/dungeon/FubenHuoDongModel.h"
#include "campaign/dungeon/FubenTeShuModel.h"
#include "core/DataPool.h"

namespace {

using DungeonModelTest = DailyTest;

// Attempts 1..6 and levels 10..60 by type, so every sum and pick is distinct.
void Distinct(nlohmann::json& m) {
    // The order of the stems is the type order: zuanshi stands fourth, so it is type 4, with 4
    // attempts and level 40.
    const char* stems[] = {"jinbi", "exp", "jiban", "zuanshi", "yaocai", "xuejingshi"};
    for (int t = 0; t < 6; ++t) {
        m[std::string(stems[t]) + "Times"] = t + 1;
        m[std::string(stems[t]) + "Level"] = (t + 1) * 10;
    }
}

} // namespace

TEST_F(DungeonModelTest, TodayCountsFollowTheWeekdayCodeAndTheAllOpenWindow) {
    // Code 1 adds all six types, 1 + 2 + ... + 6 = 21 attempts and 210 levels. Codes 2 to 7 pick
    // the type one below, so 5 gives type 4, and codes outside 1 to 7 count nothing.
    struct Case {
        int week;
        int times, level;
    } cases[] = {{1, 21, 210}, {5, 4, 40}, {2, 1, 10}, {7, 6, 60}, {0, 0, 0}, {8, 0, 0}};
    for (const Case& c : cases) {
        Push1079(c.week, Distinct);
        EXPECT_EQ(daily().GetTodayTime(), c.times) << "week " << c.week;
        EXPECT_EQ(daily().GetTodayLevel(), c.level) << "week " << c.week;
    }
    // Types run from 1 to 6; the neighbours on both sides read as 0.
    EXPECT_EQ(daily().GetLevelByType(0), 0);
    EXPECT_EQ(daily().GetLevelByType(7), 0);
    EXPECT_EQ(daily().GetTimeByType(4), 4);

    // Strictly inside the window every dungeon counts; at its start or end the weekday rules.
    DailyHooks::hooks.fubenOpenWindow = [] { return std::pair<int64_t, int64_t>{1000000, 2000000}; };
    // Code 5 keeps the two rules apart: the weekday alone gives 4 and 40, the open window gives 21
    // and 210.
    Push1079(5, Distinct);
    for (int64_t now : {1000000LL, 2000000LL}) {
        Now(now);
        EXPECT_EQ(daily().GetTodayTime(), 4) << now;
        EXPECT_EQ(daily().GetTodayLevel(), 40) << now;
    }
    Now(1500000);
    EXPECT_EQ(daily().GetTodayTime(), 21);
    EXPECT_EQ(daily().GetTodayLevel(), 210);
    // Type 1 is closed under code 5, so only the window can make it open.
    EXPECT_TRUE(daily().IsOpen(1));
}

// Every dungeon's count added (week code 1) stays at the ends of 32 bits rather than wrapping.
TEST_F(DungeonModelTest, TodayCountsOfAllDungeonsHoldAtTheEndsOfThirtyTwoBits) {
    // Six times 300000000 is 1800000000 and still fits, while six times 500000000 is 3000000000
    // and is held at INT32_MAX.
    const struct {
        int32_t each;
        int32_t sum;
    } cases[] = {{INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MIN}, {500000000, INT32_MAX}, {300000000, 1800000000}};
    for (const auto& c : cases) {
        Push1079(1, [&](nlohmann::json& m) {
            for (const char* stem : {"jinbi", "exp", "jiban", "zuanshi", "yaocai", "xuejingshi"}) {
                m[std::string(stem) + "Times"] = c.each;
                m[std::string(stem) + "Level"] = c.each;
            }
        });
        EXPECT_EQ(daily().GetTodayTime(), c.sum) << c.each;
        EXPECT_EQ(daily().GetTodayLevel(), c.sum) << c.each;
    }
}

TEST_F(DungeonModelTest, AMessageMissingAKeyChangesNothing) {
    Push1079(3, Distinct);
    // The week is present and differs from the stored one. That it stays 3 shows that no key is
    // stored before the whole message has been read.
    Receive({{"pd", FubenHuoDongModel::kPd}, {"week", 1}});
    EXPECT_EQ(daily().week, 3);
    EXPECT_EQ(daily().expTimes, 2);
    // No full message came before this one, so the values checked are the model's initial ones: 0
    // attempts for jg and 3 for sq.
    Receive({{"pd", FubenTeShuModel::kPd}, {"jgTimes", 9}});
    EXPECT_EQ(special().jgTimes, 0);
    EXPECT_EQ(special().sqTimes, 3);
}

TEST_F(DungeonModelTest, SpecialCountsOnlyUnlockedTypes) {
    // Before any push only type 3 holds attempts.
    struct Before {
        int idle;
        int32_t times;
    } before[] = {{1000, 0}, {1001, 3}};
    // The unlock level itself is not enough: at 1000 type 3 is still locked, at 1001 its 3
    // attempts count.
    for (const Before& b : before) {
        idle = b.idle;
        EXPECT_EQ(special().getTodayTime(), b.times) << b.idle;
    }
    // Attempts exist at this point but no difficulty is cleared, and sweeping needs both.
    EXPECT_FALSE(special().CanSaoDang());
    EXPECT_EQ(special().getTimesByType(4), 0);

    Push1088([](nlohmann::json& m) {
        // Each type has its own decimal place, so a total names the types in it: 11 is jg and wl,
        // 111 is all three.
        m["jgTimes"] = 1, m["wlTimes"] = 10, m["sqTimes"] = 100;
        m["jgLevel"] = 2, m["wlLevel"] = 20, m["sqLevel"] = 200;
    });
    struct Case {
        // The types unlock above idle levels 80, 750 and 1000, each tested on both sides of its
        // limit. One rebirth unlocks all three even at idle level 1.
        int idle, rebirth;
        int32_t times, level;
    } cases[] = {{80, 0, 0, 0},   {81, 0, 1, 2},      {750, 0, 1, 2},      {751, 0, 11, 22},
                 {1000, 0, 11, 22}, {1001, 0, 111, 222}, {1, 1, 111, 222}};
    for (const Case& c : cases) {
        idle = c.idle;
        rebirth = c.rebirth;
        EXPECT_EQ(special().getTodayTime(), c.times) << c.idle << "/" << c.rebirth;
        EXPECT_EQ(special().getLevel(), c.level) << c.idle << "/" << c.rebirth;
    }

    // Sweeping needs a type with an attempt and a cleared difficulty, unlocked or not.
    rebirth = 0;
    idle = 90;
    // Only sq has an attempt and a cleared difficulty, and idle level 90 leaves it locked, so a
    // true result cannot come from an unlocked type.
    Push1088([](nlohmann::json& m) { m["sqTimes"] = 1, m["sqLevel"] = 2, m["jgTimes"] = 0, m["wlTimes"] = 0; });
    EXPECT_TRUE(special().CanSaoDang());
}

TEST_F(DungeonModelTest, RequestsKeepTheirKeyOrder) {
    // These locals hide the fixture's daily() and special() accessors for the rest of this test.
    FuBenHuoDongPacket daily(FuBenHuoDongPacket::Operate_Buy, 2);
    FuBenTeShuPacket special(FuBenTeShuPacket::Operate_SaoDang_All, 0);
    ShuangMianBossHuoDongPacket two(ShuangMianBossHuoDongPacket::BATTLE);
    ScreenKit::Send(daily);
    ScreenKit::Send(special);
    ScreenKit::Send(two);
    // The wire text, whose key order the server reads.
    const std::vector<std::string>& raw = session().Requests();
    ASSERT_EQ(raw.size(), 3u);
    // The closing brace in the expected text pins these keys to the end of the message. The two
    // packets order them differently, which a comparison of parsed objects would not show.
    EXPECT_NE(raw[0].find("\"operate\":1,\"fbType\":2}"), std::string::npos) << raw[0];
    EXPECT_NE(raw[1].find("\"fbType\":0,\"operate\":4}"), std::string::npos) << raw[1];
    ASSERT_EQ(Sent(299).size(), 1u);
    EXPECT_EQ(Sent(299)[0]["operate"], 3);
}

TEST_F(DungeonModelTest, BossPushesFillTheModels) {
    Receive({{"pd", BossModel::kBossPd}, {"bossAttackTime", 5}, {"level", 351}, {"nowHp", 999}});
    BossModel& boss = *game().dataPool->bossModel;
    // The model keeps one less than the pushed level, 351 becoming 350.
    EXPECT_EQ(boss.level, 350);
    // The boss message does not carry the player's own figures, so the attempts stay at their
    // initial -1 until the second message arrives.
    EXPECT_EQ(boss.canAttackTime, -1);
    const nlohmann::json me = {{"pd", BossModel::kMePd},        {"canAttackTime", 2}, {"buyTimes", 0},
                               {"todayReward", false}, {"totalDamage", 9},   {"todayDamage", 8},
                               {"todayAttackTimes", 1}, {"nowBossDamage", 7}, {"heroIds", {10001, 10002}},
                               {"damages", {5000000000LL, 2}}, {"recovers", {1, 2}}};
    Receive(me);
    EXPECT_EQ(boss.canAttackTime, 2);
    // 5000000000 does not fit in 32 bits, so the damages have to be read as 64-bit numbers.
    EXPECT_EQ(boss.damages, (std::vector<int64_t>{5000000000LL, 2}));
    // A list element of the wrong type rejects the whole message.
    nlohmann::json bad = me;
    // A valid key is changed along with the broken list; the old 2 surviving proves that nothing
    // from the message was applied.
    bad["canAttackTime"] = 0;
    bad["heroIds"] = {"x"};
    Receive(bad);
    EXPECT_EQ(boss.canAttackTime, 2);
    // Unequal lists give the shortest.
    boss.recovers = {1};
    // There are two heroes and two damages but now one recovery, so only the first hero is listed.
    ASSERT_EQ(boss.DamageHeroes("test").size(), 1u);
    EXPECT_EQ(boss.DamageHeroes("test")[0].damage, 5000000000LL);

    Receive({{"pd", ShuangMianBossHuoDongModel::kBossPd}, {"startTime", 1}, {"endTime", 2}, {"day", 4}});
    const ShuangMianBossHuoDongModel& two = *game().dataPool->shuangMianBossHuoDongModel;
    // The message carried no hit points, and both fields read as the largest 64-bit value.
    EXPECT_EQ(two.nowHp, INT64_MAX);
    EXPECT_EQ(two.initHp, INT64_MAX);
    EXPECT_EQ(two.Phase(), 2);
    nlohmann::json me2 = me;
    me2["pd"] = 1130;
    Receive(me2); // no "nowBossDamage2": rejected
    EXPECT_EQ(two.canAttackTime, -1);
    me2["nowBossDamage2"] = 3;
    Receive(me2);
    EXPECT_EQ(two.canAttackTime, 2);
    EXPECT_EQ(two.nowBossDamage2, 3);
}

TEST(BossScreenText, FiguresAndRewardStrings) {
    // 99.9 percent is cut down to 99, so a boss that has lost any health is not shown as full.
    EXPECT_EQ(BossScreen::Percent(999, 1000), "99%");
    EXPECT_EQ(BossScreen::Percent(2500, 10000), "25%");
    EXPECT_EQ(BossScreen::Percent(5, 0), "0%");
    // Multiplying this value by 100 first would overflow 64 bits, so the calculation has to avoid
    // that and still reach 100%.
    EXPECT_EQ(BossScreen::Percent(INT64_MAX, INT64_MAX), "100%");
    EXPECT_FLOAT_EQ(BossScreen::Fill(INT64_MAX, INT64_MAX), 1.f);
    // The fill is held between 0 and 1: a ratio of 2 becomes 1, a negative one 0, and a maximum of
    // zero gives 0 instead of a division.
    EXPECT_FLOAT_EQ(BossScreen::Fill(2000, 1000), 1.f);
    EXPECT_FLOAT_EQ(BossScreen::Fill(-5, 1000), 0.f);
    EXPECT_FLOAT_EQ(BossScreen::Fill(5, 0), 0.f);
    EXPECT_EQ(BossScreen::Countdown(86400 + 2 * 3600 + 3 * 60 + 4), "1日02时03分04秒");
    // Days are neither padded nor wrapped into months, while the other parts keep two digits.
    // Negative time counts as zero.
    EXPECT_EQ(BossScreen::Countdown(40 * 86400), "40日00时00分00秒");
    EXPECT_EQ(BossScreen::Countdown(-3), "0日00时00分00秒");
    // Only the last field of each entry doubles, 5000 to 10000 and 2 to 4. Every entry written
    // ends in "#", so the result has one more than the input; empty text stays empty.
    EXPECT_EQ(BossScreen::Doubled("1|0|5000#5|101|2"), "1|0|10000#5|101|4#");
    EXPECT_EQ(BossScreen::Doubled(""), "");
}

TEST_F(DungeonModelTest, ExperienceRewardsGrowByTheReturningBonus) {
    // Only the entry before the first "#" is kept. No bonus is set yet, so the amount is
    // unchanged.
    EXPECT_EQ(DailyUi::FirstDrop("14|0|1000#1|0|5", true), "14|0|1000");
    DailyHooks::hooks.laoquAddExp = [] { return 10; };
    // A bonus of 10 is a percentage: 1000 + 1000 * 10 / 100 = 1100. The checks after it leave the
    // amount alone for another leading number, for a false flag and for an amount that is not a
    // number.
    EXPECT_EQ(DailyUi::FirstDrop("14|0|1000#1|0|5", true), "14|0|1100");
    EXPECT_EQ(DailyUi::FirstDrop("1|0|1000", true), "1|0|1000");
    EXPECT_EQ(DailyUi::FirstDrop("14|0|1000", false), "14|0|1000");
    EXPECT_EQ(DailyUi::FirstDrop("14|0|x", true), "14|0|x");
}
