/*
 * Feeds run messages to the battlefield hub and its event copy and checks how they respond: the
 * progress shown, the panels opened or closed for a state, the forced end at midnight and the
 * drawing order of the buff lists. The tests receive a run, open the hub, then change the run, the
 * clock or a buff list and read the result. In the state tests the ui records are cleared before a
 * message arrives, so that they belong to that case alone.
 */
#include "BattlefieldFixture.h"

#include "pvp/battlefield/model/KuangYeZhanChangModel.h"
#include "pvp/battlefield/model/ZhanChangModel.h"
#include "platform/render/DrawOrder.h"
#include "platform/widgets/Widget.h"
#include "pvp/battlefield/panels/ZhanChangBattlePanel.h"

namespace {

using json = nlohmann::json;
constexpr const char* kHub = "UIRoot/Center/ZhanChangBattlePanel/";

TEST_F(BattlefieldTest, HubShowsTheRunsWinsLossesAndBattleNumber) {
    // Three wins and one loss light win gems 0 to 2 and one fail gem, and leave 2 - 1 = 1 defeat.
    // The values of l match the wins before each battle: 0, 1, 2, then 2 again because the third
    // battle was lost.
    Receive(Run({{"e", 99}, {"m", {true, true, false, true}}, {"l", {0, 1, 2, 2}}, {"heros", Heros(7)}}));
    ASSERT_TRUE(Open<ZhanChangBattlePanel>(PANEL_ID::ZhanChangBattlePanel));
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(Active(std::string(kHub) + "progress/win" + std::to_string(i)), i <= 2) << "win gem " << i;
    EXPECT_TRUE(Active(std::string(kHub) + "progress/fail0"));
    EXPECT_FALSE(Active(std::string(kHub) + "progress/fail1"));
    EXPECT_EQ(Text(std::string(kHub) + "Top/txtNowBattle"), "第4战");
    EXPECT_EQ(Text(std::string(kHub) + "txtBattleTime"), "[8cc9e8]剩余战败次数:[2dff90]1");

    // The hub is still open, so this also checks that gems lit by the earlier run go out again.
    Receive(Run({{"e", 99}, {"heros", Heros(7)}}));
    EXPECT_EQ(Text(std::string(kHub) + "Top/txtNowBattle"), "第1战");
    EXPECT_EQ(Text(std::string(kHub) + "txtBattleTime"), "[8cc9e8]剩余战败次数:[2dff90]2");
    EXPECT_FALSE(Active(std::string(kHub) + "progress/win0"));
}

TEST_F(BattlefieldTest, HubOpensThePanelOfEachState) {
    Receive(Run({{"e", 99}, {"heros", Heros(7)}}));
    ASSERT_TRUE(Open<ZhanChangBattlePanel>(PANEL_ID::ZhanChangBattlePanel));
    struct Case {
        int state;
        bool lastWon;
        std::vector<int> asked, closed;
    };
    // Each row holds the exact lists of panels asked for and closed, so an extra one fails too;
    // state 0 must cause neither.
    const std::vector<Case> cases{{103, true, {378}, {}},      {1, true, {382}, {}},       {2, true, {372}, {382}},
                                  {3, true, {377}, {382}},     {4, true, {381}, {382}},    {0, true, {}, {}}};
    for (const Case& c : cases) {
        ui->asked.clear();
        ui->closed.clear();
        Receive(Run({{"e", c.state}, {"heros", Heros(7)}, {"m", {c.lastWon}}, {"l", {0}}}));
        EXPECT_EQ(ui->asked, c.asked) << "state " << c.state;
        EXPECT_EQ(ui->closed, c.closed) << "state " << c.state;
        // Popups left by this case are removed, and a frame is run, before the next state arrives.
        ui->Destroy(PANEL_ID::ZhanChangNextBattlePanel);
        ui->Destroy(PANEL_ID::ZhanChangChuShiConfirmPanel); // the draft holds seven: its popup is up
        ui->Destroy(PANEL_ID::ZhanChangChuShiPanel);
        Frame();
    }
}

TEST_F(BattlefieldTest, EventCopyHubOpensTheFourthWinPanelAndClosesTheDraft) {
    Receive(Run({{"e", 99}, {"heros", Heros(7)}}, true));
    ASSERT_TRUE(Open<KuangYeZhanChangBattlePanel>(PANEL_ID::KuangYeZhanChangBattlePanel));
    struct Case {
        json m;
        int state, opened;
    };
    // In state 1, exactly four wins lead to 419; a lost fourth battle, three wins or five wins
    // lead to 407.
    const std::vector<Case> cases{{{true, true, true, true}, 1, 419}, {{true, true, true, false}, 1, 407},
                                  {{true, true, true}, 1, 407},       {{true, true, true, true, true}, 1, 407},
                                  {{true}, 1001, 403}};
    for (const Case& c : cases) {
        ui->asked.clear();
        ui->closed.clear();
        json l = json::array();
        for (size_t i = 0; i < c.m.size(); ++i) l.push_back(int(i));
        Receive(Run({{"e", c.state}, {"heros", Heros(7)}, {"m", c.m}, {"l", l}}, true));
        ASSERT_FALSE(ui->asked.empty()) << c.m.dump();
        EXPECT_EQ(ui->asked.front(), c.opened) << c.m.dump();
        // State 1001 opens 403 itself, so its closing is required for state 1 alone.
        if (c.state == 1) { EXPECT_NE(std::find(ui->closed.begin(), ui->closed.end(), 403), ui->closed.end()); }
        ui->Destroy(PANEL_ID::KuangYeZhanChangNextBattlePanel);
        ui->Destroy(PANEL_ID::KuangYeZhanChangNextBattlePanel1);
        Frame();
    }
}

TEST_F(BattlefieldTest, MidnightEndsTheModeWithWinsAndCoins) {
    // The clock counts milliseconds: noon + 12 * 3600000 is midnight, and one second less must not
    // end the run yet.
    SetNow(kSaturdayNoon + 12 * 3600000 - 1000); // 23:59:59
    Receive(Run({{"e", 99}, {"c", 5}, {"heros", Heros(7)}}));
    ASSERT_TRUE(Open<ZhanChangBattlePanel>(PANEL_ID::ZhanChangBattlePanel));
    AdvanceTime(0.5);
    EXPECT_TRUE(ui->confirms.empty());
    SetNow(kSaturdayNoon + 12 * 3600000);
    Frame();
    Frame();
    // Two frames have run since midnight, yet one confirm is expected, so the second frame must
    // not announce the end again.
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "传奇战场已刷新，本次战斗强制结束，你获得了5次胜利，获得60传奇币。");
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhanChangBattlePanel));
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhanChangPanel));
}

TEST_F(BattlefieldTest, MidnightAlsoWhenTheDayChangedBetweenFramesAndAsksForNoBattle) {
    SetNow(kSaturdayNoon + 10 * 3600000); // 22:00
    Receive(Run({{"e", 99}, {"heros", Heros(7)}, {"h", {10001, 10002, 10003, 10004, 10005, 10006}}}));
    ASSERT_TRUE(Open<ZhanChangBattlePanel>(PANEL_ID::ZhanChangBattlePanel));
    Click(std::string(kHub) + "groupWaitZhanDou/btnStart");
    ASSERT_EQ(Sent(314).size(), 1u);
    ASSERT_TRUE(IsOpen(PANEL_ID::ZhanChangBattleStartPanel));
    // No frame runs between 22:00 and 01:00, so the end has to be found from the changed day and
    // not from watching midnight pass.
    SetNow(kSaturdayNoon + 13 * 3600000); // 01:00 the next day
    Frame();
    Frame();
    EXPECT_EQ(ui->confirms.size(), 1u);
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhanChangBattleStartPanel));
    // The start panel was open after the 314; closing it at the day change must not send a 315.
    EXPECT_TRUE(Sent(315).empty());
}

TEST_F(BattlefieldTest, EventCopyMidnightNamesNoCoins) {
    SetNow(kSaturdayNoon + 12 * 3600000 - 1000);
    Receive(Run({{"e", 99}, {"c", 5}, {"heros", Heros(7)}}, true));
    ASSERT_TRUE(Open<KuangYeZhanChangBattlePanel>(PANEL_ID::KuangYeZhanChangBattlePanel));
    SetNow(kSaturdayNoon + 12 * 3600000 + 1000);
    Frame();
    ASSERT_EQ(ui->confirms.size(), 1u);
    // The run has the same c of 5 as in the battlefield's test, but this text leaves out both wins
    // and coins.
    EXPECT_EQ(ui->confirms[0].text, "传奇战场已刷新，本次战斗强制结束");
    EXPECT_TRUE(ui->Asked(418));
}

// An open buff list, the player's or the opponent's, of either hub draws over the figures of the
// line-up, the opponent and the replay.
TEST_F(BattlefieldTest, TheOpenBuffListsDrawOverTheFigures) {
    for (const bool eventCopy : {false, true}) {
        SCOPED_TRACE(eventCopy ? "event copy" : "battlefield");
        Receive(Run({{"e", 99}, {"heros", Heros(7)}}, eventCopy));
        const std::string hub = eventCopy ? "UIRoot/Center/KuangYeZhanChangBattlePanel/" : kHub;
        // The cast gives the conditional one common type, plat::Component*, whichever hub is
        // opened.
        ASSERT_TRUE(eventCopy ? static_cast<plat::Component*>(Open<KuangYeZhanChangBattlePanel>(PANEL_ID::KuangYeZhanChangBattlePanel))
                              : Open<ZhanChangBattlePanel>(PANEL_ID::ZhanChangBattlePanel));
        // Thirteen holders in all: the replay, six line-up slots and six enemies.
        std::vector<std::string> figures = {"battle/tsBattle"};
        for (int i = 0; i < 6; ++i) {
            figures.push_back("groupBuZhen/slots/slot" + std::to_string(i) + "/tsHero");
            figures.push_back("tsEnemys/enemy" + std::to_string(i));
        }
        for (const char* side : {"1", "2"}) {
            Click(hub + "buff/btnBuff" + side);
            plat::GameObject* list = driver.Find(hub + "buff/groupBuff" + side);
            ASSERT_TRUE(list && list->activeInHierarchy()) << side;
            const auto widgets = list->GetComponentsInChildren<plat::Widget>();
            // With no widgets the loops below would pass without comparing anything.
            ASSERT_FALSE(widgets.empty());
            for (const plat::Widget* w : widgets)
                for (const std::string& figure : figures) {
                    plat::GameObject* holder = driver.Find(hub + figure);
                    ASSERT_TRUE(holder) << figure;
                    EXPECT_FALSE(plat::DrawnOver(runtime(), *holder, *w)) << w->gameObject()->Path() << " under " << figure;
                }
        }
        ui->Destroy(eventCopy ? PANEL_ID::KuangYeZhanChangBattlePanel : PANEL_ID::ZhanChangBattlePanel);
        Frame();
    }
}

} // namespace
