/*
 * Tests the race screen of the blood arena. The rules on times, stored weeks and win rate are
 * called directly with chosen clock values. For the rest, a race message fills the model, the
 * screen is opened and clicked, and the test looks at labels, tips, confirm boxes and the requests
 * with id 270. OpenScreen has to deliver the message before it opens the panel, and it clears the
 * requests afterwards so that Sent(270) holds just what the test itself caused.
 */
#include <gtest/gtest.h>

#include "XueZhanFixture.h"
#include "core/DataPool.h"
#include "core/MyDateTime.h"
#include "core/TimeLine.h"
#include "core/localStorage.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UILabel.h"
#include "pvp/arena/model/XueZhanModel.h"
#include "pvp/arena/panels/XueZhanJJCPanel.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/args/BoxInfoArgs.h"
#include "ui/widgets/SelfCheckBox.h"

namespace {

using json = nlohmann::json;
const std::string kJ = "XueZhanJJCPanel/Window/groupJiFen/";
const std::string kJ2 = "XueZhanJJCPanel/Window/groupJiFen2/";

class XueZhanJJCTest : public XueZhanTest {
protected:
    XueZhanJJCTest() {
        StubPanel(ToInt(PANEL_ID::XueZhanBuZhenPanel));
        // This stub keeps the arguments it was opened with, which the box test reads back through
        // StubArgs.
        ArgsStub(ToInt(PANEL_ID::BoxInfoPanel));
        StubPanel(ToInt(PANEL_ID::XueZhanResultPanel));
        game().dataPool->roleVo.roleId = "me";
        game().dataPool->roleVo.level = 30; // no weekly notice unless a test asks for it
        // A hero needs tjg set to be showable in the matching strip; the test without showable
        // heroes sets it back to 0.
        for (auto& row : tables.staticHeroPool->datapool) row.tjg = 1;
    }

    XueZhanJJCPanel* OpenScreen(const json& race = json::object()) {
        // The defaults meet the 800 points of the blood zone while nowState is 0, so the weekly
        // offer can appear unless a test lowers jifen.
        json msg = {{"pd", XueZhanModel::kPd}, {"jifen", 820}, {"winTime", 3}, {"loseTime", 1}, {"battleTime", 7},
                    {"linkWinTime", 3}, {"todayReward", false}, {"todayAttackTimes", 3}, {"nowState", 0}};
        for (auto it = race.begin(); it != race.end(); ++it) msg[it.key()] = it.value();
        Receive(msg);
        auto* p = Open<XueZhanJJCPanel>(PANEL_ID::XueZhanJJCPanel);
        // An error logged while opening fails the test even when the panel itself comes up.
        for (const auto& e : log.Errors()) ADD_FAILURE() << e;
        session().ClearRequests();
        return p;
    }
    void Race(const json& edit) {
        // Only the pd and the edited keys are sent. Race({}) is therefore a bare message, which
        // the matching test uses as the server's answer.
        json msg = {{"pd", XueZhanModel::kPd}};
        for (auto it = edit.begin(); it != edit.end(); ++it) msg[it.key()] = it.value();
        Receive(msg);
    }
    bool Clickable(const std::string& path) {
        plat::GameObject* go = Find(path);
        auto* box = go ? go->GetComponent<plat::BoxCollider>() : nullptr;
        // A missing object or collider also reads as not clickable.
        return box && box->enabled();
    }
};

TEST_F(XueZhanJJCTest, BattleTimesFollowTheWeekAndTheTruce) {
    // The rows sit on the edges of each rule. 14:59 on Friday is allowed and 15:00 is refused, as
    // is the rest of the weekend. The truce crosses midnight: it holds at 23:50 and 00:09 but not
    // at 23:49 or 00:10. The last row has a permitted time and no battles left.
    struct Case {
        int day, h, mi, battles;
        const char* tip;
    } cases[] = {
        {15, 14, 59, 5, ""},
        {15, 15, 0, 5, "积分赛时间截至周五15：00，当前时间已过"},
        {16, 10, 0, 5, "积分赛时间截至周五15：00，当前时间已过"},
        {17, 10, 0, 5, "积分赛时间截至周五15：00，当前时间已过"},
        {12, 23, 49, 5, ""},
        {12, 23, 50, 5, "血战竞技场当前在休战期，24：10分后可以进行血战"},
        {13, 0, 9, 5, "血战竞技场当前在休战期，24：10分后可以进行血战"},
        {13, 0, 10, 5, ""},
        {13, 12, 0, 0, "挑战次数不足"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XueZhanJJCPanel::BattleRefusal(March(c.day, c.h, c.mi), c.battles), c.tip)
            << c.day << " " << c.h << ":" << c.mi;
}

TEST_F(XueZhanJJCTest, EditingAfterTheFirstTwoWeeksOnlyMondayToWednesday) {
    const int64_t saturday = March(16, 12);
    // Thirteen days after the opening a Saturday edit is still free, and at exactly fourteen it is
    // refused. The last check has an opening time of 0, long past, and passes because the 13th is
    // a Wednesday.
    EXPECT_EQ(XueZhanJJCPanel::EditRefusal(saturday, saturday - 13 * 86400000LL), "");
    EXPECT_EQ(XueZhanJJCPanel::EditRefusal(saturday, saturday - 14 * 86400000LL), "仅每周一、二、三可编辑阵容");
    EXPECT_EQ(XueZhanJJCPanel::EditRefusal(March(13, 12), 0), "");
}

TEST_F(XueZhanJJCTest, StoredWeeksAndWinRate) {
    const int64_t tuesday = March(12, 9);
    EXPECT_TRUE(XueZhanJJCPanel::OfferWeekDue("", tuesday));
    // Sunday 23:59 still belongs to the week of the stored Tuesday. Adding 60001 ms gives one
    // millisecond past Monday midnight, when the offer is due again.
    EXPECT_FALSE(XueZhanJJCPanel::OfferWeekDue(std::to_string(tuesday), March(17, 23, 59)));
    EXPECT_TRUE(XueZhanJJCPanel::OfferWeekDue(std::to_string(tuesday), March(17, 23, 59) + 60001));
    EXPECT_TRUE(XueZhanJJCPanel::OfferWeekDue("12ab", tuesday)) << "a damaged value counts as 1970";
    // The calendar week counts, not the time elapsed: Monday 00:01 lies before the stored Tuesday
    // and is still the same week, while Sunday 23:00 plus one hour is already the next.
    EXPECT_TRUE(XueZhanJJCPanel::SameWeek(std::to_string(tuesday), March(11, 0, 1)));
    EXPECT_FALSE(XueZhanJJCPanel::SameWeek(std::to_string(tuesday), March(17, 23) + 3600000));
    EXPECT_EQ(XueZhanJJCPanel::WinRateText(3, 1), "75.0%");
    // No battles at all must give 0.0% and not a division by zero. The line below it checks
    // rounding, as 2 of 3 is 66.67.
    EXPECT_EQ(XueZhanJJCPanel::WinRateText(0, 0), "0.0%");
    EXPECT_EQ(XueZhanJJCPanel::WinRateText(2, 1), "66.7%");
}

// A stored time past the calendar's last day (the fuzzer's 922337203654775807 ms) counts as 1970,
// as a damaged one does, instead of holding the offer and the notice back for ever.
TEST_F(XueZhanJJCTest, StoredTimeBeyondTheCalendarCountsAsTheEpoch) {
    const int64_t tuesday = March(12, 9);
    // The constant is in seconds, hence the factor 1000. The last day's own value is still
    // accepted, and one second more is the first case that falls back to 1970.
    const int64_t lastMs = MyDateTime::kLastDaySeconds * 1000;
    const struct {
        std::string stored;
        bool epoch;
    } cases[] = {
        {"922337203654775807", true},
        {std::to_string(lastMs + 1000), true},
        {std::to_string(lastMs), false},
    };
    for (const auto& c : cases) {
        // A value read as 1970 makes the offer due, while the calendar's last day lies in the
        // future and holds it back. Neither is in the week of the Tuesday, so SameWeek is false
        // for all three rows.
        EXPECT_EQ(XueZhanJJCPanel::OfferWeekDue(c.stored, tuesday), c.epoch) << c.stored;
        EXPECT_FALSE(XueZhanJJCPanel::SameWeek(c.stored, tuesday)) << c.stored;
    }
}

TEST_F(XueZhanJJCTest, ShowsTheRecordStreakBonusAndBox) {
    ASSERT_TRUE(OpenScreen());
    EXPECT_EQ(Text(kJ + "info/st_txtJiFen/txtJiFen"), "820");
    EXPECT_EQ(Text(kJ2 + "txtTime"), "(7/10)");
    EXPECT_EQ(Text(kJ + "info/st_txtWinNum/txtWinNum"), "3/1");
    EXPECT_EQ(Text(kJ + "info/st_txtWinRate/txtWinRate"), "75.0%");
    EXPECT_EQ(Text(kJ2 + "btnBox/txtRewardTime"), "3/5");
    EXPECT_TRUE(Active("XueZhanJJCPanel/Window/radioGroup/s0/jifenpt0"));
    // The bonus is not a flat rate per win: a streak of 3 gives 30, but 12 gives 135.
    for (auto [streak, shown] : {std::pair{0, "0"}, {3, "30"}, {12, "135"}}) {
        Race({{"linkWinTime", streak}});
        EXPECT_EQ(Text(kJ + "info/st_txtLianShengAdd/txtLianShengAdd"), shown) << streak;
    }
    // The fifth battle of the day completes the box: the plain image gives way to the effect, and
    // the mark on the tab goes out.
    Race({{"todayAttackTimes", 5}});
    EXPECT_FALSE(Active(kJ2 + "btnBox/imgBox"));
    EXPECT_TRUE(Active(kJ2 + "btnBox/eftTrans"));
    EXPECT_FALSE(Active("XueZhanJJCPanel/Window/radioGroup/s0/jifenpt0"));
}

TEST_F(XueZhanJJCTest, BloodZoneNeedsEightHundredPoints) {
    ASSERT_TRUE(OpenScreen({{"jifen", 799}}));
    EXPECT_EQ(ui->confirms.size(), 0u) << "no offer below 800";
    Click(Find(kJ + "zone/imgXueZhan"));
    EXPECT_EQ(LastTip(), "进入血战区积分需要大于800分");

    // 800 is the lowest score that gets the question; 799 got only the tip.
    Race({{"jifen", 800}});
    Click(Find(kJ + "zone/imgXueZhan"));
    ASSERT_FALSE(ui->confirms.empty());
    EXPECT_EQ(ui->confirms.back().text, "当前处于保护区，是否进入血战区");
    ui->PressOK();
    const auto sent = Sent(270);
    ASSERT_EQ(sent.size(), 1u);
    // The request leaves only after OK. Operate 3 with nowState 1 asks for the move into the blood
    // zone.
    EXPECT_EQ(sent[0]["operate"], 3);
    EXPECT_EQ(sent[0]["nowState"], 1);
}

TEST_F(XueZhanJJCTest, WeeklyOfferComesBackNextMondayRefusedOrNot) {
    Now(March(12, 10));
    XueZhanJJCPanel* p = OpenScreen();
    ASSERT_TRUE(p);
    p->AutoBattle();
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "您已达到进入血战区的条件，是否进入血战区");
    // No button has been pressed yet, so the time is stored when the offer is shown and not when
    // it is answered. That is why the calls on the same day and on Thursday add no second confirm.
    EXPECT_FALSE(localStorage::getItem("melastXueZhanTime").empty());
    p->AutoBattle();
    Now(March(14, 10));
    p->AutoBattle();
    EXPECT_EQ(ui->confirms.size(), 1u) << "refused on Tuesday, not again this week";
    Now(March(17, 23, 59) + 120000); // next Monday 00:01
    p->AutoBattle();
    EXPECT_EQ(ui->confirms.size(), 2u);
}

TEST_F(XueZhanJJCTest, BoxPreviewsUntilFiveBattlesThenClaims) {
    ASSERT_TRUE(OpenScreen({{"todayAttackTimes", 4}}));
    Click(Find(kJ2 + "btnBox"));
    const BoxInfoArgs* shown = StubArgs<BoxInfoArgs>(PANEL_ID::BoxInfoPanel);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->drops, "1|0|360000#4|0|600#18|0|1300");
    // With true each count of the preview doubles: 360000 becomes 720000, 600 becomes 1200 and
    // 1300 becomes 2600.
    EXPECT_EQ(XueZhanJJCPanel::BoxPreview(true), "1|0|720000#4|0|1200#18|0|2600");
    // Below five battles a click only shows the contents and sends nothing; from the fifth on it
    // sends operate 2, and once todayReward is set it gives a tip.
    EXPECT_TRUE(Sent(270).empty());
    Race({{"todayAttackTimes", 5}});
    Click(Find(kJ2 + "btnBox"));
    const auto sent = Sent(270);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 2);
    EXPECT_EQ(sent[0]["nowState"], 0);
    Race({{"todayReward", true}});
    Click(Find(kJ2 + "btnBox"));
    EXPECT_EQ(LastTip(), "今日已领取");
}

TEST_F(XueZhanJJCTest, EditOpensTheEditorAndClosesTheScreen) {
    Now(March(16, 12));
    game().dataPool->roleVo.kaifuTime = March(16, 12) - 14 * 86400000LL;
    ASSERT_TRUE(OpenScreen());
    Click(Find("XueZhanJJCPanel/Window/groupJiFen/groupJuZhong/btnEdit"));
    EXPECT_EQ(LastTip(), "仅每周一、二、三可编辑阵容");
    // One day later as the opening time means thirteen days instead of fourteen, so Saturday is
    // allowed again. The screen stays open meanwhile, so the rule has to be read at the click.
    game().dataPool->roleVo.kaifuTime += 86400000LL;
    Click(Find("XueZhanJJCPanel/Window/groupJiFen/groupJuZhong/btnEdit"));
    Frame();
    EXPECT_TRUE(IsOpen(PANEL_ID::XueZhanBuZhenPanel));
    EXPECT_FALSE(IsOpen(PANEL_ID::XueZhanJJCPanel));
}

TEST_F(XueZhanJJCTest, MatchingSendsTheBattleHalfASecondAfterTheStripStops) {
    XueZhanJJCPanel* p = OpenScreen();
    ASSERT_TRUE(p);
    Click(Find(kJ2 + "btnBattle"));
    EXPECT_EQ(Text(kJ2 + "btnBattle/txtBattle"), "匹配中..");
    EXPECT_FALSE(Clickable("XueZhanJJCPanel/Window/radioGroup/s1"));
    EXPECT_FALSE(Clickable(kJ2 + "btnBattle"));
    EXPECT_EQ(Find(kJ2 + "pipei/strip/iconScroller")->childCount(), 10u);
    // This passes the end of the strip by a tenth of a second, less than the half second before
    // the battle is sent. The later 0.6 goes past that, which is why the request is absent first
    // and present after.
    AdvanceTime(p->tw->duration + 0.1);
    EXPECT_TRUE(Active(kJ2 + "pipei/txtPiPeiJiFen"));
    const int shown = std::stoi(Text(kJ2 + "pipei/txtPiPeiJiFen"));
    // The opponent's score shown is at most 49 below the own 820, so 771 is the lowest, and it is
    // never above it.
    EXPECT_GE(shown, 771);
    EXPECT_LE(shown, 820);
    EXPECT_TRUE(Sent(270).empty());
    AdvanceTime(0.6);
    const auto sent = Sent(270);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 1);
    EXPECT_EQ(XueZhanJJCPanel::NowBattleType, 0);
    // The points before the battle are kept here, because the result panel later shows the change
    // against them.
    EXPECT_EQ(XueZhanJJCPanel::lastJiFen, 820);
    Race({});
    EXPECT_EQ(Text(kJ2 + "btnBattle/txtBattle"), "开始匹配");
    EXPECT_TRUE(Clickable("XueZhanJJCPanel/Window/radioGroup/s1"));
}

TEST_F(XueZhanJJCTest, UntickingAutomaticCancelsThePendingBattle) {
    XueZhanJJCPanel* p = OpenScreen();
    ASSERT_TRUE(p);
    SelfCheckBox* box = p->checkAutoBattle.Get();
    ASSERT_TRUE(box);
    Click(box->gameObject());
    EXPECT_TRUE(game().dataPool->xuezhanAutoBattle);
    EXPECT_EQ(LastTip(), "自动战斗开启");
    Click(Find(kJ2 + "btnBattle"));
    // The strip has stopped, but the battle is still waiting out its half second, so unticking now
    // has something to cancel. The full second below would have been long enough to send it.
    AdvanceTime(p->tw->duration + 0.1);
    Click(box->gameObject());
    EXPECT_EQ(LastTip(), "自动战斗关闭");
    EXPECT_FALSE(game().dataPool->xuezhanAutoBattle);
    AdvanceTime(1.0);
    EXPECT_TRUE(Sent(270).empty());
    EXPECT_EQ(Text(kJ2 + "btnBattle/txtBattle"), "开始匹配");
}

TEST_F(XueZhanJJCTest, MatchingWithoutShowableHeroesEnds) {
    // No hero qualifies for the strip now, so a search that repeats until it finds one would never
    // return. The ten cells must be there all the same.
    for (auto& row : tables.staticHeroPool->datapool) row.tjg = 0;
    XueZhanJJCPanel* p = OpenScreen();
    ASSERT_TRUE(p);
    Click(Find(kJ2 + "btnBattle"));
    EXPECT_EQ(Find(kJ2 + "pipei/strip/iconScroller")->childCount(), 10u);
}

TEST_F(XueZhanJJCTest, WeeklyNoticeOncePerWeekFromLevelForty) {
    game().dataPool->roleVo.level = 40;
    ASSERT_TRUE(OpenScreen());
    ASSERT_EQ(ui->confirms.size(), 1u);
    // Twelve bytes are the first four characters, as each of them takes three bytes in UTF-8.
    EXPECT_EQ(ui->confirms[0].text.substr(0, 12), "您的血战");
    ui->Destroy(PANEL_ID::XueZhanJJCPanel);
    Frame();
    // The confirm list keeps its earlier entry, so a count that is still 1 means that the second
    // opening in the same week asked nothing.
    OpenScreen();
    EXPECT_EQ(ui->confirms.size(), 1u);
}

} // namespace
