/*
 * Covers the selection board and the line-up panels reached around it. A received state sets the
 * opponents, scores, remaining challenges and claimed boxes; the board then picks its page,
 * counters and box states from them. Clicks are gated by the page animation, the daily limit and
 * the season's window, and a battle record received while the board is open makes the next closed
 * challenge turn the page. Tests that loop destroy the board before the next state, since the
 * starting page is chosen when it is first displayed.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PlaneWarSelectionFixture.h"
#include "account/login/LoginManager.h"
#include "account/login/StaticServerListPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UISprite.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanPanel.h"
#include "pvp/planewar/selection/WeiMianZhanVSBar.h"
#include "pvp/planewar/selection/WeiMianZhanVSPanel.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaVSBar.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaVSInfoPanel.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaVSPanel.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaBar.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaBox.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaPanel.h"
#include "ui/lists/EndlessScrollView.h"

using nlohmann::json;

namespace {
// The fixture's clock stands on the 16th at noon, inside the selection window.
class PlaneWarBoardTest : public PlaneWarSelectionTest {
protected:
    // Asks the object's own flag, so an inactive parent does not matter here. A null reference
    // counts as hidden.
    bool Shown(const plat::Ref<plat::GameObject>& g) { return g.Get() && g.Get()->activeSelf(); }
    // The marker text makes a missing label fail the comparison with a readable message instead of
    // crashing the test.
    static std::string LabelOf(const plat::Ref<plat::UILabel>& l) { return l.Get() ? l.Get()->text() : "<none>"; }
};
} // namespace

TEST_F(PlaneWarBoardTest, TheFirstDisplaySpringsToTheFirstUnscoredOpponent) {
    // The board starts at the first score of zero, wherever later scores lie: with zeros at 4 and
    // 5 and a 3 at 6 it starts at 4. With no zero it takes the last listed opponent, so seven
    // entries give 6 and not 9.
    struct Case {
        const char* what;
        std::vector<int> jifens;
        int expect;
    } cases[] = {
        {"all zero", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"first zero at 4", {5, 6, 7, 8, 0, 0, 3, 0, 0, 0}, 4},
        {"no zero", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 9},
        {"no zero, seven listed", {1, 1, 1, 1, 1, 1, 1}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list of opponents is made as long as the list of scores, because both are read by
        // the same index.
        Receive(State({{"n", c.jifens}}, int(c.jifens.size())));
        WeiMianZhanXuanBaPanel* board = OpenBoard();
        ASSERT_TRUE(board);
        EXPECT_EQ(board->nowIndex, c.expect);
        EXPECT_EQ(Shown(board->boxLeft), c.expect != 0);
        EXPECT_EQ(Shown(board->boxRight), c.expect != int(c.jifens.size()) - 1) << "the right arrow hides on the last";
        // An opponent carries the "challenged" mark as soon as its score is above zero,
        // independent of the page shown.
        for (size_t k = 0; k < c.jifens.size(); ++k) EXPECT_EQ(Shown(board->objYiTiaoZhan[k]), c.jifens[k] > 0);
        ui->Destroy(PANEL_ID::WeiMianZhanXuanBaPanel);
        Frame();
    }
}

TEST_F(PlaneWarBoardTest, CountersProgressAndBoxesFollowTheChallengesUsed) {
    // battleTime counts the challenges left out of 20, so 13 left means 7 used. The progress text
    // keeps the true count, "7/3", while the bar stops at 1. One challenge opens box 1 and two
    // open box 2; box 3 is still locked at two. Box numbers in rewards start at 1.
    struct Case {
        int battleTime;
        std::vector<int> rewards;
        const char* counter;
        const char* progress;
        float fill;
        // per box: 0 locked, 1 claimable, 2 claimed
        int boxes[3];
    } cases[] = {
        {20, {}, "0/20", "0/3", 0.0f, {0, 0, 0}},
        {13, {}, "7/20", "7/3", 1.0f, {1, 1, 1}},
        {18, {2}, "2/20", "2/3", 2.0f / 3, {1, 2, 0}},
        {19, {}, "1/20", "1/3", 1.0f / 3, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        Receive(State({{"m", c.battleTime}, {"o", c.rewards}, {"n", {10, 20, 0, 0, 0, 0, 0, 0, 0, 0}}, {"l", 100}}));
        WeiMianZhanXuanBaPanel* board = OpenBoard();
        ASSERT_TRUE(board);
        EXPECT_EQ(LabelOf(board->txtChallengeTime), c.counter);
        EXPECT_EQ(LabelOf(board->txtProgress), c.progress);
        EXPECT_FLOAT_EQ(board->imgProgress.Get()->fillAmount(), c.fill);
        // Today's score is the sum of the opponents' scores, 10 + 20. The total adds it to the 100
        // brought by "l", which gives 130.
        EXPECT_EQ(LabelOf(board->txtTodayJiFen), "30");
        EXPECT_EQ(LabelOf(board->txtJiFen), "130");
        for (int b = 0; b < 3; ++b) {
            WeiMianZhanXuanBaBox* box = board->boxes[size_t(b)].Get();
            EXPECT_EQ(Shown(box->kelingqu), c.boxes[b] == 1) << "box " << b + 1;
            EXPECT_EQ(Shown(box->yilingQu), c.boxes[b] == 2) << "box " << b + 1;
            // This object stays visible for locked and claimable boxes alike and disappears once
            // the box is claimed.
            EXPECT_EQ(Shown(box->lingQu), c.boxes[b] != 2) << "box " << b + 1;
        }
        ui->Destroy(PANEL_ID::WeiMianZhanXuanBaPanel);
        Frame();
    }
}

TEST_F(PlaneWarBoardTest, BoxClicksClaimTipOrPreviewByState) {
    // With 18 left two challenges are used, and box 2 is already claimed, so one state gives a
    // claimable, a claimed and a locked box side by side.
    Receive(State({{"m", 18}, {"o", {2}}}));
    WeiMianZhanXuanBaPanel* board = OpenBoard();
    ASSERT_TRUE(board);
    session().ClearRequests();
    Click(board->boxes[0].Get()->gameObject());
    const auto claims = Sent(304);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]["operate"], 2);
    // The request carries the box number, counted from 1, for the box at position 0.
    EXPECT_EQ(claims[0]["id"], 1);
    Click(board->boxes[1].Get()->gameObject());
    EXPECT_EQ(LastTip(), "奖励已领取");
    Click(board->boxes[2].Get()->gameObject());
    EXPECT_TRUE(IsOpen(PANEL_ID::BoxInfoPanel));
    EXPECT_EQ(BoxShown().size(), 1u);
    EXPECT_EQ(Sent(304).size(), 1u) << "a claimed or locked box sends nothing";
}

TEST_F(PlaneWarBoardTest, TheChallengeGateTestsTheDailyLimitThenTheWindow) {
    // The first case breaks both rules and expects the limit's tip, which fixes the order of the
    // two checks. Start and End are the exact instants, and both are outside the window.
    enum At { AfterEnd, Start, End, Inside };
    struct Case {
        const char* what;
        int battleTime;
        At at;
        const char* tip;
        bool opens;
    } cases[] = {
        {"none left, outside", 0, AfterEnd, "今日挑战已达上限，请明天再来。", false},
        {"exactly at the start", 5, Start, "不在选拔期内", false},
        {"exactly at the end", 5, End, "不在选拔期内", false},
        {"inside", 5, Inside, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The passing case expects an empty last tip, so a tip left from an earlier case would
        // spoil it.
        ui->tips.clear();
        Receive(State({{"m", c.battleTime}}));
        WeiMianZhanXuanBaPanel* board = OpenBoard();
        ASSERT_TRUE(board);
        // the season's times hang on the state's day: read them after it
        const WeiMianZhanModel& m = model();
        const int64_t start = m.day1Time + m.startTime1, end = m.day1Time + m.endTime1;
        // Times are in milliseconds: one past the end for the case outside, one hour after the
        // start for the case inside.
        Now(c.at == AfterEnd ? end + 1 : c.at == Start ? start : c.at == End ? end : start + 3600000);
        Click(board->boxTiaoZhan.Get());
        EXPECT_EQ(LastTip(), c.tip);
        EXPECT_EQ(IsOpen(PANEL_ID::WeiMianZhanTiaoZhanPanel), c.opens);
        if (c.opens) {
            auto* challenge = ui->GetPanelById(PANEL_ID::WeiMianZhanTiaoZhanPanel)->GetComponent<WeiMianZhanTiaoZhanPanel>();
            // The challenge has to receive the opponent of the page on view, here the first one.
            EXPECT_EQ(challenge->weiMianZhanRoleVo->roleId, "r0");
            EXPECT_EQ(challenge->index, 0);
        }
        ui->Destroy(PANEL_ID::WeiMianZhanTiaoZhanPanel);
        ui->Destroy(PANEL_ID::WeiMianZhanXuanBaPanel);
        Frame();
    }
}

TEST_F(PlaneWarBoardTest, AnEmptyListOpensNoChallenge) {
    // Opponents and scores are emptied together, as the board reads them as a pair. The board
    // still opens at position 0, and the click ends in a log line instead of a popup.
    Receive(State({{"w", json::array()}, {"n", json::array()}}));
    WeiMianZhanXuanBaPanel* board = OpenBoard();
    ASSERT_TRUE(board);
    Click(board->boxTiaoZhan.Get());
    EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanTiaoZhanPanel));
    EXPECT_TRUE(log.Contains("no opponent at position 0"));
}

TEST_F(PlaneWarBoardTest, ArrowsAndChallengeWaitForAPageMoveButNotForADotSpring) {
    Receive(State());
    WeiMianZhanXuanBaPanel* board = OpenBoard();
    ASSERT_TRUE(board);
    Click(board->boxRight.Get());
    // The flag is up while a page move runs and blocks both the arrows and the challenge area.
    // That the index ends at 1 and not 2 shows the second click was dropped, not queued.
    EXPECT_TRUE(board->spring);
    Click(board->boxRight.Get()); // ignored: one page only
    Click(board->boxTiaoZhan.Get());
    EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanTiaoZhanPanel));
    AdvanceTime(1);
    EXPECT_EQ(board->nowIndex, 1);
    EXPECT_TRUE(board->boxLeft.Get()->activeSelf());
    // a dot springs without reporting a start: the challenge area acts during it
    board->SelectBig(5);
    Frame();
    // The flag stays down although the view is still moving, so it cannot be used to tell whether
    // the board is at rest.
    EXPECT_FALSE(board->spring);
    AdvanceTime(1);
    EXPECT_EQ(board->nowIndex, 5);
    Click(board->boxTiaoZhan.Get());
    EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianZhanTiaoZhanPanel));
}

TEST_F(PlaneWarBoardTest, ClosingAChallengeThatSawABattleMovesOnePageUnlessOnTheLast) {
    Receive(State({{"n", {1, 1, 1, 1, 1, 1, 1, 1, 1, 0}}}));
    WeiMianZhanXuanBaPanel* board = OpenBoard();
    ASSERT_TRUE(board);
    // Nine scored opponents put the start on the last page, index 9.
    ASSERT_EQ(board->nowIndex, 9);
    Receive(Record());
    EventCenter::instance->CallEvent(GameEventTypeDefine::PnClose, plat::ObjRef(board->gameObject())); // not a challenge: ignored
    // The closed panel in the event is the board itself, so the battle is still waiting for a
    // challenge to close. The flag also outlives the page move to 8 that follows.
    EXPECT_TRUE(board->battled);
    Click(board->boxLeft.Get());
    AdvanceTime(1);
    ASSERT_EQ(board->nowIndex, 8);
    Click(board->boxTiaoZhan.Get());
    ui->Destroy(PANEL_ID::WeiMianZhanTiaoZhanPanel);
    AdvanceTime(1);
    EXPECT_EQ(board->nowIndex, 9);
    // Closing the challenge used the flag up along with the page move, so one battle moves one
    // page.
    EXPECT_FALSE(board->battled);
    Receive(Record());
    Click(board->boxTiaoZhan.Get());
    ui->Destroy(PANEL_ID::WeiMianZhanTiaoZhanPanel);
    AdvanceTime(1);
    EXPECT_EQ(board->nowIndex, 9) << "no page after the last";
    // and a challenge closed without a battle moves nothing
    Click(board->boxLeft.Get());
    AdvanceTime(1);
    Click(board->boxTiaoZhan.Get());
    ui->Destroy(PANEL_ID::WeiMianZhanTiaoZhanPanel);
    AdvanceTime(1);
    // Also shows that the close on the last page cleared the flag although no page was turned;
    // otherwise this close would have moved the board to 9.
    EXPECT_EQ(board->nowIndex, 8);
}

TEST_F(PlaneWarBoardTest, ARowShowsItsStageAndTheLightsGoByPairs) {
    Receive(State({{"n", {0, 0, 0, 40, 0, 0, 0, 0, 0, 0}}}));
    WeiMianZhanXuanBaPanel* board = OpenBoard();
    ASSERT_TRUE(board);
    // The first score of zero is at 0, so the board opens there and has to be moved to the scored
    // row.
    board->SelectBig(3);
    AdvanceTime(1);
    // Rows are looked up by the index they currently show, not by their place among the scroll
    // view's bars, and bars of another type are skipped.
    WeiMianZhanXuanBaBar* row = nullptr;
    for (const auto& ref : board->scrollView.Get()->bars)
        if (auto* b = dynamic_cast<WeiMianZhanXuanBaBar*>(ref.Get()); b && b->index == 3) row = b;
    ASSERT_TRUE(row);
    // The sprite's number is the index plus one in two digits: index 3 gives 04 and index 9 gives
    // 10.
    EXPECT_EQ(row->imgLevel.Get()->spriteName(), "img_04_leitai");
    EXPECT_EQ(row->txtSelfJiFen.Get()->text(), "40");
    EXPECT_EQ(row->txtZhenYing.Get()->text(), "天启最佳得分");
    // Neighbours such as 2 and 3 share a light, but the last two, 8 and 9, have one each.
    EXPECT_EQ(WeiMianZhanXuanBaBar::LightOf(2), WeiMianZhanXuanBaBar::LightOf(3));
    EXPECT_NE(WeiMianZhanXuanBaBar::LightOf(8), WeiMianZhanXuanBaBar::LightOf(9));
    EXPECT_EQ(WeiMianZhanXuanBaBar::LevelSprite(9), "img_10_leitai");
    Click(row->btnZuiJia.Get());
    EXPECT_EQ(LastTip(), "暂无最佳得分");
}

TEST_F(PlaneWarBoardTest, TheServerNameGoesByPlatformAndServerList) {
    GameMain& gm = game();
    auto list = std::make_shared<StaticServerListPool>();
    list->datapool.push_back({});
    list->datapool.back().platId = 0;
    list->datapool.back().serverId = 5;
    list->datapool.back().serverName = "a-b";
    // The second entry starts as a copy of the first, keeping its platform id, and then gets its
    // own server id and name.
    list->datapool.push_back(list->datapool.back());
    list->datapool.back().serverId = 6;
    list->datapool.back().serverName = "ab";
    // The pool is static and outlives the test, so it is put back at the end. The checks between
    // use EXPECT, because a failed ASSERT would return before the restore.
    auto old = LoginManager::staticServerListPool;
    LoginManager::staticServerListPool = list;
    gm.serverType = 0;
    // Id 0 is named "AI" and an id not in the list gives the unknown text. A name with a dash is
    // split by platform: "a-b" gives "b" on Plat_IOS_Offical and Plat_Test, "a" on Plat_QuDao and
    // nothing on Plat_LeWan. A name without a dash is used whole.
    struct Case {
        PlatDefine plat;
        int id;
        const char* name;
    } cases[] = {
        {PlatDefine::Plat_IOS_Offical, 0, "AI"},     {PlatDefine::Plat_IOS_Offical, 99, "未知"},
        {PlatDefine::Plat_IOS_Offical, 5, "b"},      {PlatDefine::Plat_QuDao, 5, "a"},
        {PlatDefine::Plat_LeWan, 5, ""},             {PlatDefine::Plat_NONE, 6, "ab"},
        {PlatDefine::Plat_QuDao, 6, "ab"},           {PlatDefine::Plat_Test, 5, "b"},
    };
    for (const Case& c : cases) {
        gm.platId = c.plat;
        EXPECT_EQ(WeiMianZhanVSBar::GetServerName(c.id), c.name) << int(c.plat) << " " << c.id;
    }
    LoginManager::staticServerListPool = old;
}

TEST_F(PlaneWarBoardTest, SevenWarriorsFillTheFirstSevenBarsAndTheDetailWithoutAChallenger) {
    json self = json::array();
    // Scores rise by ten with the position, so bar 3 must read 30, and an order sorted by score
    // from the top would be noticed.
    for (int i = 0; i < 7; ++i) self.push_back(Role("s" + std::to_string(i), {{"n", "w" + std::to_string(i)}, {"o", 10 * i}}));
    Receive(State({{"x", self}}));
    session().ClearRequests();
    auto* p = Open<WeiMianZhanXuanBaVSPanel>(PANEL_ID::WeiMianZhanXuanBaVSPanel);
    ASSERT_TRUE(p);
    // Opening the panel asks the server once; the warriors shown come from the state received
    // before.
    EXPECT_EQ(Sent(303).size(), 1u);
    ASSERT_GE(p->bars.size(), 8u);
    for (int j = 0; j < 7; ++j) EXPECT_EQ(p->bars[size_t(j)].Get()->txtName.Get()->text(), "w" + std::to_string(j)) << "the server's order";
    // A bar beyond the seventh warrior exists but must hold no role, not a repeated or stale one.
    EXPECT_FALSE(p->bars[7].Get()->roleVo);
    EXPECT_EQ(p->txtZhenYing.Get()->text(), "天启位面今日出战勇士");
    EXPECT_EQ(p->bars[3].Get()->txtJiFen.Get()->text(), "30");
    Click(p->bars[2].Get()->btnZuiJia.Get());
    plat::GameObject* go = ui->GetPanelById(PANEL_ID::WeiMianZhanXuanBaVSInfoPanel);
    ASSERT_TRUE(go);
    auto* info = go->GetComponent<WeiMianZhanXuanBaVSInfoPanel>();
    EXPECT_EQ(info->txtName1.Get()->text(), "w2");
    // The right half has no challenger, so it gets placeholder texts and its head icon is switched
    // off, while the plane signs on both sides are still set.
    EXPECT_EQ(info->txtName2.Get()->text(), "暂无数据");
    EXPECT_EQ(info->txtServer2.Get()->text(), "(未知)");
    EXPECT_FALSE(info->headIcon2.Get()->gameObject()->activeSelf());
    EXPECT_TRUE(info->objTianQi1.Get()->activeSelf());
    EXPECT_TRUE(info->objFeiLun2.Get()->activeSelf());
}

TEST_F(PlaneWarBoardTest, TheMatchUpPutsThePlayersPlaneByItsCamp) {
    json self = json::array({Role("s0", {{"n", "mine"}})});
    // Camp 1 belongs in bar1 and camp 2 in bar2, so both passes expect the same names with the two
    // columns swapped. The panel is destroyed between them to be laid out afresh for the new camp.
    for (int camp : {1, 2}) {
        Receive(State({{"x", self}, {"k", camp}}, 2));
        auto* p = Open<WeiMianZhanVSPanel>(PANEL_ID::WeiMianZhanVSPanel);
        ASSERT_TRUE(p);
        const auto& own = camp == 1 ? p->bar1 : p->bar2;
        const auto& other = camp == 1 ? p->bar2 : p->bar1;
        EXPECT_EQ(own[0].Get()->txtName.Get()->text(), "mine") << camp;
        EXPECT_EQ(other[0].Get()->roleVo->roleId, "r1") << "the server's first";
        ui->Destroy(PANEL_ID::WeiMianZhanVSPanel);
        Frame();
    }
}
