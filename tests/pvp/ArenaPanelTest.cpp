/*
 * Opens the arena screen, PVPPanel, on messages built by the fixture, clicks its widgets and
 * checks labels, opened panels, tips and the requests sent. State flows one way: a click sends a
 * request or opens something, and the rows and labels change when the next arena message or role
 * event comes in. ArenaSent() gives the requests made since it was last asked, as pairs of target
 * id and operate, so an empty result after an earlier check means that nothing new went out. Timed
 * behaviour is driven by AdvanceTime, and list rows are read after a Frame().
 */
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "campaign/boss/BoxInfoPanel.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UILabel.h"
#include "pvp/arena/model/JjcModel.h"
#include "pvp/arena/panels/PVPChallengeBar.h"
#include "pvp/arena/panels/PVPPanel.h"
#include "pvp/arena/panels/PVPPlayerInfoPanel.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "shop/activity/ActiveXueJingModel.h"
#include "shop/store/BuyTimePanel.h"
#include "platform/widgets/UIPanel.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/args/ShopArgs.h"
#include "ui/rewards/DropItem.h"

namespace {

using Requests = std::vector<std::pair<std::string, int>>;

// One tier from 0 to 99999 covers the points used here, so the tier name and the daily box's
// reward stay the same in each test.
class ArenaPanelTest : public ArenaTest {
protected:
    ArenaPanelTest() { AddTier(0, 99999, 1, "青铜", "3|0|50"); }

    // The list keeps its row objects and can hold inactive ones, so counting bars alone would
    // include rows that show no opponent.
    std::vector<PVPChallengeBar*> Rows(PVPPanel* p) {
        std::vector<PVPChallengeBar*> out;
        for (const auto& b : p->myScroller->bars)
            if (PVPChallengeBar* row = dynamic_cast<PVPChallengeBar*>(b.Get()); row && row->gameObject()->activeSelf()) out.push_back(row);
        return out;
    }
    // Looks at the button's collider, not at whether the button is visible. A missing collider
    // also reads as disabled, which is why the challenge test first expects true.
    static bool ChallengeEnabled(PVPChallengeBar* row) {
        auto* box = row->btnChallenge->GetComponent<plat::BoxCollider>();
        return box && box->enabled();
    }
};

TEST_F(ArenaPanelTest, OpeningAsksForTheStateAndDrawsOnItsAnswer) {
    // Set before opening, since the tries label is drawn from the role record and not from the
    // arena message.
    role().jjcTime = 5;
    PVPPanel* p = Open<PVPPanel>(PANEL_ID::PVPPanel);
    ASSERT_TRUE(p);
    const auto sent = session().Requests();
    ASSERT_FALSE(sent.empty());
    EXPECT_NE(sent.back().find(R"("roleId":"","operate":4})"), std::string::npos) << sent.back();
    EXPECT_TRUE(Rows(p).empty()) << "nothing is drawn before the answer";

    // One attack of the three that the daily box needs, hence "1/3" below. The other numbers are
    // the fixture's: 8 wins and 4 losses make the 12 battles.
    Receive(Arena({{"todayAttackTimes", 1}}));
    Frame();
    const auto rows = Rows(p);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->txtLevel->text(), "Lv.30");
    EXPECT_EQ(rows[0]->txtName->text(), "对手r1");
    EXPECT_EQ(rows[0]->txtDuanWei->text(), "青铜");
    EXPECT_TRUE(rows[0]->btnChallenge->activeSelf());
    EXPECT_FALSE(rows[0]->imgWin->activeSelf());
    EXPECT_TRUE(rows[1]->imgWin->activeSelf()) << "an opponent in winIds is beaten";
    EXPECT_FALSE(rows[1]->btnChallenge->activeSelf());
    EXPECT_EQ(p->txtTime->text(), "1/3");
    EXPECT_EQ(p->txtChallengeTime->text(), "5/5");
    EXPECT_EQ(p->txtJiFen->text(), "1000");
    EXPECT_EQ(p->txtBattleNum->text(), "12场");
    EXPECT_EQ(p->txtWin->text(), "(8胜/4负)");
    EXPECT_EQ(p->txtFail->text(), "4");
    EXPECT_EQ(p->txtRankName->text(), "青铜");

    Receive(Arena({{"roleList", {Opponent("r7", 1500)}}, {"winIds", {"r7"}}}));
    Frame();
    ASSERT_EQ(Rows(p).size(), 1u) << "a second answer replaces the opponents";
    EXPECT_TRUE(Rows(p)[0]->imgWin->activeSelf());
    Receive(Arena({{"roleList", nlohmann::json::array()}}));
    Frame();
    EXPECT_TRUE(Rows(p).empty());

    // The role is changed directly and just its event is raised. The tries label must follow
    // without a new arena message.
    role().jjcTime = 3;
    EventCenter::instance->CallEvent(Opcodes::RESPONSE_ROLE_INFO, {}); // the role record's event
    EXPECT_EQ(p->txtChallengeTime->text(), "3/5");
}

TEST_F(ArenaPanelTest, ANewStateKeepsTheListsScrollPosition) {
    nlohmann::json many = nlohmann::json::array();
    for (int i = 1; i <= 10; ++i) many.push_back(Opponent("r" + std::to_string(i), 1000 + i));
    PVPPanel* p = OpenArena(Arena({{"roleList", many}}));
    ASSERT_TRUE(p);
    EndlessScrollView* list = p->myScroller.Get();
    list->MoveToOffset({0, -300});
    Frame();
    const float before = list->panel->clipOffset().y;
    // Without this check the comparison at the end would also pass on a list that never moved, as
    // both offsets would be 0.
    ASSERT_LT(before, -100.0f) << "the list scrolled";
    Receive(Arena({{"roleList", many}}));
    Frame();
    EXPECT_FLOAT_EQ(list->panel->clipOffset().y, before);
    // Ten and not twenty: the second message replaces the data even though the scroll position
    // stays.
    EXPECT_EQ(list->datas.size(), 10u);
}

TEST_F(ArenaPanelTest, StreakBonusByStreak) {
    PVPPanel* p = OpenArena();
    ASSERT_TRUE(p);
    // The values fit 3 points for each win after the first, held at 27: a streak of 4 gives 3 * 3
    // = 9, 10 gives 9 * 3 = 27, and 25 would give 72 but stays at 27.
    const std::pair<int, const char*> cases[] = {{0, "0"}, {1, "0"}, {4, "9"}, {10, "27"}, {25, "27"}};
    for (const auto& [streak, shown] : cases) {
        Receive(Arena({{"linkWinTime", streak}}));
        EXPECT_EQ(p->txtLianShengJiangLi->text(), shown) << "streak " << streak;
        EXPECT_EQ(p->txtLianSheng->text(), "(" + std::to_string(streak) + "连胜中)");
    }
}

TEST_F(ArenaPanelTest, TheDailyBoxPreviewsClaimsOrTips) {
    // Two attacks are one short of the box, so a tap previews the reward and sends nothing.
    PVPPanel* p = OpenArena(Arena({{"todayAttackTimes", 2}}));
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->imgBox->activeSelf());
    EXPECT_FALSE(p->eftTrans->activeSelf());
    Click(p->btnBox.Get());
    EXPECT_EQ(BoxShown(), (std::vector<std::string>{"3|0|50"}));
    ActiveXueJingModel& windows = *game().dataPool->activeXueJingModel;
    // Times are in milliseconds: the window opened one second ago and has ten minutes left, so the
    // server time lies inside it. It changes the preview's count from 50 to 100.
    windows.jjcStartTime = game().dataPool->GetServerTime() - 1000;
    windows.jjcEndTime = game().dataPool->GetServerTime() + 600000;
    Click(p->btnBox.Get());
    EXPECT_EQ(BoxShown().back(), "3|0|100#") << "the double window previews twice the box";
    EXPECT_TRUE(ArenaSent().empty());

    // The third attack makes the box claimable, and the effect takes the place of the plain
    // picture.
    Receive(Arena({{"todayAttackTimes", 3}}));
    EXPECT_TRUE(p->eftTrans->activeSelf());
    EXPECT_FALSE(p->imgBox->activeSelf());
    Click(p->btnBox.Get());
    EXPECT_TRUE(ArenaSent().empty()) << "the claim waits 0.1 s";
    AdvanceTime(0.12);
    EXPECT_EQ(ArenaSent(), (Requests{{"", 6}}));
    // Runs well past the 0.1 s delay, so a timer that repeats would show up as a second request.
    AdvanceTime(0.5);
    EXPECT_TRUE(ArenaSent().empty()) << "one claim per click";

    Receive(Arena({{"todayAttackTimes", 3}, {"todayReward", true}}));
    EXPECT_TRUE(p->imgBox->activeSelf());
    EXPECT_FALSE(p->eftTrans->activeSelf());
    Click(p->btnBox.Get());
    EXPECT_EQ(LastTip(), "今日已领取");
    // Waits longer than the claim's delay, otherwise a wrongly scheduled claim would not have gone
    // out yet.
    AdvanceTime(0.2);
    EXPECT_TRUE(ArenaSent().empty());
}

TEST_F(ArenaPanelTest, BuyingTriesOffersWhatIsLeftAndSendsOneRequestEach) {
    StubPanel(1118, false);
    // Removes the fixture's file for this panel so that the real dialog is loaded and its fields
    // can be read.
    files.erase("UI/PublicPanel/BuyTimePanel"); // the shop's own dialog
    role().buyJjcTimes = 5;
    PVPPanel* p = OpenArena();
    ASSERT_TRUE(p);
    Click(p->groupAdd.Get());
    EXPECT_EQ(LastTip(), "购买次数不足");
    EXPECT_FALSE(IsOpen(PANEL_ID::BuyTimePanel));

    // With 5 bought nothing was left, so 4 bought leaves one, and the dialog's maxTime must be 5 -
    // 4 = 1.
    role().buyJjcTimes = 4;
    Click(p->groupAdd.Get());
    Frame();
    plat::GameObject* go = ui->GetPanelById(PANEL_ID::BuyTimePanel);
    ASSERT_TRUE(go);
    BuyTimePanel* dialog = go->GetComponent<BuyTimePanel>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->maxTime, 1);
    EXPECT_EQ(dialog->price, 10);

    session().ClearRequests();
    // Called directly, not through the dialog, to count the requests: buying three sends operate 1
    // three times, while the sound plays once for the whole purchase.
    p->BuyConfirm(3);
    EXPECT_EQ(ArenaSent(), (Requests{{"", 1}, {"", 1}, {"", 1}}));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"19_BuyTimeSuccess"}));
}

TEST_F(ArenaPanelTest, PaidRefreshNeedsFiftyDiamondsAndAConfirm) {
    PVPPanel* p = OpenArena();
    ASSERT_TRUE(p);
    // 49 and 50 sit on both sides of the price. One diamond short ends in a tip with no question
    // asked, and exactly 50 is enough.
    role().rmb = 49;
    Click(p->btnFlesh.Get());
    EXPECT_EQ(LastTip(), "钻石不足");
    EXPECT_TRUE(ui->confirms.empty());

    role().rmb = 50;
    Click(p->btnFlesh.Get());
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "是否消耗50钻石立刻刷新？");
    EXPECT_TRUE(ArenaSent().empty());
    // The request leaves on the OK and not on the first click, so a player who declines has sent
    // nothing.
    ui->PressOK();
    EXPECT_EQ(ArenaSent(), (Requests{{"", 5}}));
}

TEST_F(ArenaPanelTest, TheCountdownAsksOncePerRefreshTime) {
    DataPool& pool = *game().dataPool;
    // The clock is fixed before the panel opens, so the refresh times below are measured from a
    // known moment.
    pool.SetServerTime(1700000000000LL);
    PVPPanel* p = OpenArena();
    ASSERT_TRUE(p);
    session().ClearRequests(); // the first answer's refresh time (0) is long past
    const int64_t now = pool.GetServerTime();
    Receive(Arena({{"lastFlashTime", now}}));
    // A refresh time runs out 300 s after lastFlashTime. After half a second 299.5 s are left,
    // shown in whole seconds as 04：59.
    AdvanceTime(0.5);
    EXPECT_EQ(p->txtFleshTime->text(), "04：59");
    EXPECT_TRUE(ArenaSent().empty());
    // Brings the total to 300.5 s, just past the end, where the label stops at zero instead of
    // going negative.
    AdvanceTime(300.0);
    EXPECT_EQ(p->txtFleshTime->text(), "00：00");
    EXPECT_EQ(ArenaSent(), (Requests{{"", 4}})) << "one request when the time runs out";
    AdvanceTime(2.0);
    EXPECT_TRUE(ArenaSent().empty()) << "none while the answer is awaited";

    // The panel has to remember which refresh time it already asked for. If a new answer alone
    // reset that, an unchanged time from the server would cause a request again and again.
    Receive(Arena({{"lastFlashTime", now}}));
    AdvanceTime(2.0);
    EXPECT_TRUE(ArenaSent().empty()) << "the same past time answered again asks no more";

    // This time ends 301 s after the start, and 304.5 s have passed by now, so it is over on
    // arrival. Being a different value, it still earns one request.
    Receive(Arena({{"lastFlashTime", now + 1000}}));
    AdvanceTime(1.0);
    EXPECT_EQ(ArenaSent(), (Requests{{"", 4}})) << "a new refresh time, already past, asks once more";
}

TEST_F(ArenaPanelTest, AChallengeDisablesEveryRowAndSendsItsTarget) {
    int started = 0;
    // The callback holds a reference to the local counter, so it is removed at the end of the
    // test, before the counter goes away.
    auto counter = CallBackFunctionWithObject::Keyed(this, 1, [&](const EventParam&) { ++started; });
    EventCenter::instance->AddListener(GameEventTypeDefine::PVPStart, counter);
    role().jjcTime = 0;
    PVPPanel* p = OpenArena();
    ASSERT_TRUE(p);
    auto rows = Rows(p);
    ASSERT_EQ(rows.size(), 3u);
    // With no tries left the click must change nothing but the tip. The row stays enabled, and the
    // count of 1 checked later shows that this click raised no PVPStart.
    Click(rows[0]->btnChallenge.Get());
    EXPECT_EQ(LastTip(), "挑战次数不足");
    EXPECT_TRUE(ArenaSent().empty());
    EXPECT_TRUE(ChallengeEnabled(rows[2]));

    role().jjcTime = 2;
    // The points before the fight are stored in two places, checked below. A later result needs
    // them to show the gain or loss.
    role().jjJifen = 1234;
    Click(rows[0]->btnChallenge.Get());
    EXPECT_EQ(ArenaSent(), (Requests{{"r1", 2}}));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"18_Challenge"}));
    // One row was clicked but all are locked, so a second opponent cannot be challenged while the
    // first request is under way.
    for (PVPChallengeBar* row : rows) EXPECT_FALSE(ChallengeEnabled(row)) << row->jjcVo->roleId;
    EXPECT_EQ(game().dataPool->lastPVPJifen, 1234);
    EXPECT_EQ(PVPPanel::lastJiFen, 1234);
    EXPECT_EQ(game().dataPool->uiData->lastBattleLogString, "竞技场");

    Receive(Arena());
    Frame();
    // The rows are fetched again, since the new state may have put the opponents on other row
    // objects.
    for (PVPChallengeBar* row : Rows(p)) EXPECT_TRUE(ChallengeEnabled(row)) << "enabled again by the next state";
    EventCenter::instance->RemoveListener(GameEventTypeDefine::PVPStart, counter);
}

TEST_F(ArenaPanelTest, TheInfoPanelShowsTheOpponentsHeroesWithoutTheMainRole) {
    // The leading id is the main role and gets no icon. The others move up, so 11 and 12 land in
    // places 0 and 1 and not in 1 and 2.
    PVPPanel* p = OpenArena(Arena({{"roleList", {Opponent("r1", 1010, {80000001, 11, 12})}}}));
    ASSERT_TRUE(p);
    auto rows = Rows(p);
    ASSERT_EQ(rows.size(), 1u);
    Click(rows[0]->btnInfo.Get());
    Frame();
    plat::GameObject* go = ui->GetPanelById(PANEL_ID::PVPPlayerInfoPanel);
    ASSERT_TRUE(go);
    PVPPlayerInfoPanel* info = go->GetComponent<PVPPlayerInfoPanel>();
    ASSERT_EQ(info->heros.size(), 5u);
    ASSERT_TRUE(info->heros[0]->simpleVo && info->heros[1]->simpleVo);
    EXPECT_EQ(info->heros[0]->simpleVo->templateId, 11);
    EXPECT_EQ(info->heros[1]->simpleVo->templateId, 12);
    EXPECT_TRUE(info->heros[1]->gameObject()->activeSelf());
    // The panel has five fixed places, and those without a hero are hidden, not removed.
    for (size_t i = 2; i < info->heros.size(); ++i) EXPECT_FALSE(info->heros[i]->gameObject()->activeSelf()) << i;
    // The row and the info window have different parents, so the row's world position is converted
    // to the panel's own space before the heights are compared.
    const float rowY = go->InverseTransformPoint(rows[0]->gameObject()->WorldPosition()).y;
    EXPECT_FLOAT_EQ(info->ts->localPosition().y, rowY) << "beside the row it was opened from";
}

// The arena opens the campaign's reward preview by id with its box's rewards as the record; the
// preview itself, not a stand-in, reads it and draws the rewards.
TEST_F(ArenaPanelTest, TheBoxTapOpensTheCampaignsRewardPreviewOnTheBoxsRewards) {
    files.erase(std::string(PanelTemplateTable::TablePath(ToInt(PANEL_ID::BoxInfoPanel)))); // the shipped preview
    plat::ComponentRegistry::Global().Register<BoxInfoPanel>();
    PVPPanel* p = OpenArena(Arena({{"todayAttackTimes", 2}}));
    ASSERT_TRUE(p);
    Click(p->btnBox.Get());
    plat::GameObject* go = ui->GetPanelById(PANEL_ID::BoxInfoPanel);
    auto* preview = go ? go->GetComponent<BoxInfoPanel>() : nullptr;
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->dropStr, "3|0|50");
    std::vector<std::string> shown;
    // Places may be empty or hidden, and just the visible ones count. A missing amount label is
    // written out as text, so the comparison fails readably instead of crashing.
    for (const auto& d : preview->drops)
        if (d && d->gameObject()->activeSelf())
            shown.push_back(d->drop + " " + (d->txtNum ? d->txtNum->text() : "<no amount>"));
    EXPECT_EQ(shown, std::vector<std::string>{"3|0|50 50"});
}

TEST_F(ArenaPanelTest, ButtonsOpenTheirScreens) {
    PVPPanel* p = OpenArena();
    ASSERT_TRUE(p);
    Click(p->btnBuZhen.Get());
    EXPECT_EQ(BuZhenStarted(), (std::vector<int>{7}));
    Click(p->btnRank.Get());
    EXPECT_EQ(RanksShown(), (std::vector<int>{4}));
    Click(p->btnShop.Get());
    EXPECT_TRUE(IsOpen(PANEL_ID::ShopPanel));
    // The arguments are checked before the tab is read through them on the next line.
    ASSERT_TRUE(StubArgs<ShopArgs>(PANEL_ID::ShopPanel));
    EXPECT_EQ(StubArgs<ShopArgs>(PANEL_ID::ShopPanel)->tab, 4); // the arena's tab
    Click(p->btnDuanWei.Get());
    EXPECT_TRUE(IsOpen(PANEL_ID::PVPDuanWeiInfoPanel));
}

TEST_F(ArenaPanelTest, ASeasonRewardOpensTheSeasonResult) {
    PVPPanel* p = OpenArena();
    ASSERT_TRUE(p);
    EXPECT_FALSE(IsOpen(PANEL_ID::PVPSeasonResultPanel));
    // No click is involved: a state whose reward text is not empty is enough to open the result
    // over the arena screen.
    Receive(Arena({{"jjcReward", "3|0|500"}}));
    Frame();
    EXPECT_TRUE(IsOpen(PANEL_ID::PVPSeasonResultPanel));
}

} // namespace
