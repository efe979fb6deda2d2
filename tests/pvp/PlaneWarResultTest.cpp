/*
 * Opens the panels that follow a plane war battle and checks what they draw, play and request: the
 * popup after a replayed round, the score result, the score report with its replays, and the
 * chooser for the last season. State reaches a panel either from the model when it opens or from a
 * message received while it is open, and the tests cover both ways. Panels, sounds, tips and
 * requests outlive a single case, so the loops clear or destroy them before the next one.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PlaneWarSelectionFixture.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/result/WeiMianJiFenZhanKuangPanel.h"
#include "pvp/planewar/result/WeiMianShangCiZhanKuangPanel.h"
#include "pvp/planewar/result/WeiMianZhanProcessResultPanel.h"
#include "pvp/planewar/result/WeiMianZhanResultPanel.h"
#include "ui/widgets/SelectGroup.h"

using nlohmann::json;

namespace {
// Adds ways to open and close the result panels and a season log to the selection fixture. The
// helpers return null when a panel did not open, so tests assert on the pointer before using it.
class PlaneWarResultTest : public PlaneWarSelectionTest {
protected:
    PlaneWarResultTest() = default;
    WeiMianZhanProcessResultPanel* Popup() {
        plat::GameObject* go = ui->GetPanelById(PANEL_ID::WeiMianZhanProcessResultPanel);
        return go ? go->GetComponent<WeiMianZhanProcessResultPanel>() : nullptr;
    }
    WeiMianZhanResultPanel* OpenResult(int old, int index) {
        auto* r = Open<WeiMianZhanResultPanel>(PANEL_ID::WeiMianZhanResultPanel);
        // Passes the best score from before the challenge and the index of its score; the panel
        // compares the old value with the one in the model.
        if (r) r->Create(old, index);
        Frame();
        return r;
    }
    // Day 15 with the plane-1 difficulties listed, each with a best challenge; day 16 empty.
    static json Logs(int entries = 3) {
        json camp1 = json::array();
        // Counts down because the list is read last first: x0 is sent last and becomes difficulty
        // 1, with the score 100 and the name best0.
        for (int i = entries - 1; i >= 0; --i) {
            json battle = {{"a", 18}, {"b", 1}, {"c", BattleLog()}, {"d", 1}, {"e", BattleLog()}, {"f", 1}, {"g", BattleLog()}, {"h", 2}, {"i", 10}};
            // Keys c, e and g hold the three battle logs. Without e, battle 2 is absent while
            // battle 3 is still there, which lets a test see whether a replay stops at the gap or
            // jumps over it.
            if (i == 1) battle.erase("e"); // the second difficulty's record lacks its second battle
            camp1.push_back(Role("x" + std::to_string(i), {{"o", 100 + i}, {"q", "best" + std::to_string(i)}, {"f1", battle.dump()},
                                                            {"r", {20001, 20002}}, {"x", {5, 6}}, {"u", {1, 2}}}));
        }
        return {{"pd", WeiMianZhanModel::kPdLogs}, {"a", {{{"a", 15}, {"b", camp1}, {"c", json::array()}}, {{"a", 16}, {"b", json::array()}, {"c", json::array()}}}}};
    }
    // The viewer closes as the round popup's close would close it.
    void CloseViewer() {
        ui->Destroy(PANEL_ID::BattlePanel2);
        Frame();
    }
};
} // namespace

// The player is on the left, so camp 1 winning means WIN on the left, a lit icon and the victory
// sound. When camp 2 wins, the texts swap, the icon's red channel drops to 0 and no victory sound
// is played.
TEST_F(PlaneWarResultTest, TheRoundPopupShowsTheWinnerAndPlaysTheVictoryOnlyOnAWin) {
    struct Case {
        int winCamp;
        bool sound;
        const char* left;
        const char* right;
    } cases[] = {{1, true, "WIN", "LOSE"}, {2, false, "LOSE", "WIN"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.winCamp);
        // Otherwise the victory sound of the winning case would still be last in the list when the
        // losing case looks at it.
        ClearSounds();
        EndReplay(2, c.winCamp);
        WeiMianZhanProcessResultPanel* p = Popup();
        ASSERT_TRUE(p);
        EXPECT_EQ(p->txtRound.Get()->text(), "第2轮");
        EXPECT_EQ(p->txtResult1.Get()->text(), c.left);
        EXPECT_EQ(p->txtResult2.Get()->text(), c.right);
        EXPECT_EQ(p->txtName1.Get()->text(), "我");
        EXPECT_EQ(p->icon1.Get()->color().r, c.winCamp == 1 ? 1.0f : 0.0f);
        // The emptiness test comes first because back() on an empty vector is undefined, and the
        // losing case may have no sound at all.
        EXPECT_EQ(!Sounds().empty() && Sounds().back() == "33_VictoryAndSettlement", c.sound);
        // the fixture's loser has no heroes: the details button goes with an empty list
        EXPECT_EQ(p->btnInfo.Get()->activeSelf(), c.winCamp == 1);
        ui->Destroy(PANEL_ID::WeiMianZhanProcessResultPanel);
        Frame();
    }
}

// The top line depends on the best score before and now. 120 then 150 shows "120=>150" with the
// mark, and 150 twice shows the single number. An old 200 above the current 150 leaves the label
// at its initial "0". Index 12 lies outside the ten scores, so there is nothing to compare with
// and the old 120 is shown.
TEST_F(PlaneWarResultTest, TheResultComparesTodaysBestBeforeAndAfter) {
    struct Case {
        const char* what;
        int old;
        int index;
        int now;
        const char* top;
        bool mark;
    } cases[] = {
        {"better", 120, 2, 150, "120=>150", true},
        {"equal", 150, 2, 150, "150", false},
        {"worse keeps the template", 200, 2, 150, "0", false},
        {"index outside", 120, 12, 150, "120", false},
    };
    Receive(Record({1, 2, 3}, 30));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sent before the panel opens, so the new score is already in the model when Create draws
        // it.
        Receive(State({{"n", {0, 0, c.now, 0, 0, 0, 0, 0, 0, 0}}}));
        AdvanceTime(2); // the last case's sound has ended
        ClearSounds();
        WeiMianZhanResultPanel* r = OpenResult(c.old, c.index);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->txtJiFenNowTime.Get()->text(), "30");
        EXPECT_EQ(r->txtJiFenTop.Get()->text(), c.top);
        EXPECT_EQ(r->Image.Get()->activeSelf(), c.mark);
        if (c.mark) {
            const plat::UILabel* top = r->txtJiFenTop.Get();
            // The mark is placed half a label width from the label's position, so it depends on
            // the text just set. The cast before the division keeps the half pixel of an odd
            // width.
            EXPECT_FLOAT_EQ(r->Image.Get()->localPosition().x, top->gameObject()->localPosition().x + float(top->width()) / 2);
        }
        // Compares the whole list, so a second sound would fail as well as a missing one.
        EXPECT_EQ(Sounds(), std::vector<std::string>({"33_VictoryAndSettlement"}));
        ui->Destroy(PANEL_ID::WeiMianZhanResultPanel);
        Frame();
    }
}

// The panel may open before the server has sent the new score. It remembers the old 120, shows it
// as equal at first, and turns to "120=>150" as soon as the next state message is handled, without
// being opened again.
TEST_F(PlaneWarResultTest, TheResultRedrawsWhenThePostChallengeStateArrives) {
    Receive(Record());
    Receive(State({{"n", {0, 0, 120, 0, 0, 0, 0, 0, 0, 0}}}));
    WeiMianZhanResultPanel* r = OpenResult(120, 2);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->txtJiFenTop.Get()->text(), "120");
    Receive(State({{"n", {0, 0, 150, 0, 0, 0, 0, 0, 0, 0}}}));
    EXPECT_EQ(r->txtJiFenTop.Get()->text(), "120=>150");
    EXPECT_TRUE(r->Image.Get()->activeSelf());
}

// The log is requested until it has been received and shown; after that, reports draw from the
// model. The request count goes 1 on the first opening, 2 after the early close, and stays at 2 on
// the third opening.
TEST_F(PlaneWarResultTest, TheReportAsksForTheLogOncePerModelAndShowsEachDifficulty) {
    Receive(State());
    session().ClearRequests();
    auto* p = Open<WeiMianJiFenZhanKuangPanel>(PANEL_ID::WeiMianJiFenZhanKuangPanel);
    ASSERT_TRUE(p);
    ASSERT_EQ(Sent(304).size(), 1u);
    EXPECT_EQ(Sent(304)[0]["operate"], 3);
    EXPECT_TRUE(p->objLoading.Get()->activeSelf());
    ui->Destroy(PANEL_ID::WeiMianJiFenZhanKuangPanel);
    Frame();
    // closed before the log came: the next report asks again
    p = Open<WeiMianJiFenZhanKuangPanel>(PANEL_ID::WeiMianJiFenZhanKuangPanel);
    ASSERT_EQ(Sent(304).size(), 2u);
    Receive(Logs());
    EXPECT_FALSE(p->objLoading.Get()->activeSelf());
    EXPECT_TRUE(p->objData.Get()->activeSelf());
    EXPECT_EQ(p->txtNanDu.Get()->text(), "难度1");
    EXPECT_EQ(p->txtZuiGaoJiFen.Get()->text(), "最高积分:100");
    EXPECT_EQ(p->txtNameL.Get()->text(), "best0");
    // The second hero of the first team takes the second value of x {5, 6} as its stars.
    EXPECT_EQ(p->dw1L[1].Get()->simpleVo->star, 6);
    // The report starts at difficulty 1, so a step left has to leave it there.
    Click(p->btnLeft.Get());
    EXPECT_EQ(p->nowNanDu, 1);
    // Twelve steps from difficulty 1 would reach 13; the limit holds it at 10. The log has three
    // entries, so this page also shows the panel with no data.
    for (int i = 0; i < 12; ++i) Click(p->btnRight.Get());
    EXPECT_EQ(p->nowNanDu, 10) << "never past 10";
    EXPECT_TRUE(p->objNoData2.Get()->activeSelf()) << "no entry at difficulty 10";
    EXPECT_FALSE(p->bars[0].Get()->gameObject()->activeSelf());
    // Moves off the first day before closing, so that the checks after reopening prove that both
    // day and difficulty start over.
    p->ChangeDay(16);
    ui->Destroy(PANEL_ID::WeiMianJiFenZhanKuangPanel);
    Frame();
    p = Open<WeiMianJiFenZhanKuangPanel>(PANEL_ID::WeiMianJiFenZhanKuangPanel);
    EXPECT_EQ(Sent(304).size(), 2u) << "shown once: later reports draw from the model";
    EXPECT_EQ(p->nowDay, 15);
    EXPECT_EQ(p->txtNanDu.Get()->text(), "难度1");
    Click(p->dw1L[0].Get()->gameObject());
    EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianHeroDetailPanel));
}

// The chain advances when the battle viewer closes, not when some other panel does. Closing the
// round popup closes the viewer too, which gives exactly one step: 0 to 1 through the popup, then
// 1 to 2 through the viewer itself. After the third battle a close starts nothing more.
TEST_F(PlaneWarResultTest, TheReplayChainPlaysThreeBattlesAndOnlyTheViewersCloseAdvances) {
    Receive(Logs());
    // Marks the log received above as already seen, so the report plays from it instead of waiting
    // for an answer.
    model().checkedLog = true;
    auto* p = Open<WeiMianJiFenZhanKuangPanel>(PANEL_ID::WeiMianJiFenZhanKuangPanel);
    ASSERT_TRUE(p);
    Click(p->btnVideo.Get());
    ASSERT_TRUE(IsOpen(PANEL_ID::BattlePanel2));
    Click(p->btnVideo.Get()); // a viewer is open: ignored
    EXPECT_EQ(p->chain.battlePlayIndex, 0);
    // the popup's own close is not the viewer's
    EndReplay(1);
    // Sends the close event with the popup as its subject while the viewer is still open, so the
    // chain has to tell whose close it was.
    EventCenter::instance->CallEvent(GameEventTypeDefine::PnClose, plat::ObjRef(Popup()->gameObject()));
    EXPECT_EQ(p->chain.battlePlayIndex, 0);
    ui->Destroy(PANEL_ID::WeiMianZhanProcessResultPanel);
    Frame();
    EXPECT_EQ(p->chain.battlePlayIndex, 1) << "the popup's close ended the viewer, whose close moved on";
    ASSERT_TRUE(IsOpen(PANEL_ID::BattlePanel2));
    CloseViewer();
    EXPECT_EQ(p->chain.battlePlayIndex, 2);
    ASSERT_TRUE(IsOpen(PANEL_ID::BattlePanel2));
    CloseViewer();
    EXPECT_FALSE(IsOpen(PANEL_ID::BattlePanel2)) << "three battles per start";
    // A late close event, here with an empty parameter, must not wake a chain that has finished.
    EventCenter::instance->CallEvent(GameEventTypeDefine::PnClose, EventParam());
    EXPECT_FALSE(IsOpen(PANEL_ID::BattlePanel2));
    Click(p->btnVideo.Get());
    EXPECT_TRUE(IsOpen(PANEL_ID::BattlePanel2)) << "restarts at battle 1";
    EXPECT_EQ(p->chain.battlePlayIndex, 0);
    // Plays the restarted chain to its end, because a click on the video button is ignored while a
    // viewer is open.
    for (int b = 0; b < 3; ++b) CloseViewer();
    ASSERT_FALSE(IsOpen(PANEL_ID::BattlePanel2));
    // the second difficulty's record has no second battle: the chain ends after the first
    Click(p->btnRight.Get());
    Click(p->btnVideo.Get());
    ASSERT_TRUE(IsOpen(PANEL_ID::BattlePanel2));
    CloseViewer();
    EXPECT_FALSE(IsOpen(PANEL_ID::BattlePanel2));
    // The chain stops at the gap and logs it, although this record does hold a third battle.
    EXPECT_TRUE(log.Contains("has no battle 2"));
}

// In season 1 there are no earlier finals, so the button gives a tip and opens nothing; from
// season 2 on it opens the finals panel. The score report opens in both cases.
TEST_F(PlaneWarResultTest, TheLastSeasonChooserNeedsAnEarlierSeason) {
    struct Case {
        int index;
        const char* tip;
    } cases[] = {{1, "暂无上次战况"}, {2, ""}};
    StubPanel(1158);
    for (const Case& c : cases) {
        // An empty LastTip in the second case has to mean that no tip was given, so the one from
        // the first case must go.
        ui->tips.clear();
        Receive(State({{"index", c.index}}));
        auto* p = Open<WeiMianShangCiZhanKuangPanel>(PANEL_ID::WeiMianShangCiZhanKuangPanel);
        ASSERT_TRUE(p);
        Click(p->btnJueSai.Get());
        EXPECT_EQ(LastTip(), c.tip);
        EXPECT_EQ(IsOpen(PANEL_ID::WeiMianZhanJueZhanPanel), c.index > 1);
        Click(p->btnJiFen.Get());
        EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianJiFenZhanKuangPanel));
        // Closes the panels of both branches, including the finals panel that the first case did
        // not open, so the IsOpen checks of the next case start from a closed state.
        for (PANEL_ID id : {PANEL_ID::WeiMianZhanJueZhanPanel, PANEL_ID::WeiMianJiFenZhanKuangPanel, PANEL_ID::WeiMianShangCiZhanKuangPanel})
            ui->Destroy(id);
        Frame();
    }
}
