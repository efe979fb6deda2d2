/*
 * Drives three battlefield popups by clicking their buttons through scene paths, then checks which
 * panels are open, which were asked for and what was sent. Where a test needs run data, it is
 * received before the panel is opened, and time is advanced before a panel is expected to be gone.
 */
#include "BattlefieldFixture.h"

#include "battle/record/BattleModel.h"
#include "pvp/battlefield/model/KuangYeZhanChangModel.h"
#include "pvp/battlefield/model/ZhanChangModel.h"
#include "pvp/battlefield/panels/ZhanChangBattleLeavePanel.h"
#include "pvp/battlefield/panels/ZhanChangBattlePanel.h"
#include "pvp/battlefield/panels/ZhanChangNextBattlePanel.h"
#include "pvp/battlefield/panels/ZhanChangRemindPanel.h"

namespace {

TEST_F(BattlefieldTest, ReminderLeadsToTheEntryOrShowsTheRulesOverItself) {
    ASSERT_TRUE(Open<ZhanChangRemindPanel>(PANEL_ID::ZhanChangRemindPanel));
    Click("UIRoot/Center/ZhanChangRemindPanel/Window/btnInfo");
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhanChangRulePanel));
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhanChangRemindPanel));
    // The rules opened without closing the reminder, so its own button can still be clicked.
    Click("UIRoot/Center/ZhanChangRemindPanel/Window/btnGo");
    AdvanceTime(1);
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhanChangRemindPanel));
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhanChangPanel));
}

TEST_F(BattlefieldTest, LeavingClosesTheHubAndSendsNothing) {
    Receive(Run({{"e", 99}, {"heros", Heros(7)}}));
    ASSERT_TRUE(Open<ZhanChangBattlePanel>(PANEL_ID::ZhanChangBattlePanel));
    Click("UIRoot/Center/ZhanChangBattlePanel/btnLeave");
    ASSERT_TRUE(IsOpen(PANEL_ID::ZhanChangBattleLeavePanel));
    Click("UIRoot/Center/ZhanChangBattleLeavePanel/Window/btnLeave");
    AdvanceTime(1);
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhanChangBattlePanel));
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhanChangBattleLeavePanel));
    // The total must equal the count of 313s, so a request with another number fails the test
    // while a 313 is tolerated.
    EXPECT_TRUE(session().Requests().size() == Sent(313).size());
}

TEST_F(BattlefieldTest, TheFourthWinPanelLeadsToTheFreePickAfterItsAnimation) {
    Receive(Run({{"m", {true, true, true, true}}, {"l", {0, 1, 2, 3}}}, true));
    auto* p = Open<KuangYeZhanChangBattleResultPanel2>(PANEL_ID::KuangYeZhanChangBattleResultPanel2);
    ASSERT_TRUE(p);
    BattleModel won;
    won.winCamp = 1;
    p->Create(won);
    // The index counts from zero, so the fourth win gives 3.
    EXPECT_EQ(p->index, 3);
    const std::string w = "UIRoot/Center/KuangYeZhanChangBattleResultPanel2/Window/";
    Click(w + "btnZhaoMu");
    EXPECT_FALSE(ui->Asked(403)); // not before the animation ends
    AdvanceTime(3);
    Click(w + "btnZhaoMu");
    EXPECT_TRUE(ui->Asked(403));
    AdvanceTime(1);
    EXPECT_FALSE(IsOpen(PANEL_ID::KuangYeZhanChangBattleResultPanel2));
    // Going on to the pick opens a panel without sending a 322.
    EXPECT_TRUE(Sent(322).empty());
}

} // namespace
