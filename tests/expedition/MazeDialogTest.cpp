/*
 * Opens the maze's temple, riddle and Pandora panels on a run with a single node and checks what
 * they show, what they send as message 277 and which panel follows when one closes. Node delivers
 * that node and OpenDialog opens a panel on it; calling Node again with the panel open plays the
 * server's answer. The fixture counts the map update event for each test, so the chains that end a
 * node can check that it is raised once. Time is advanced after a close because the next panel is
 * expected only then.
 */
#include <gtest/gtest.h>

#include "ExpeditionFixture.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "expedition/maze/MazeDialog.h"
#include "expedition/maze/TempleOfTheLightPanel.h"

namespace {

using nlohmann::json;

class MazeDialogTest : public ExpeditionTest {
protected:
    void SetUp() override {
        // Counts into a member, so the listener must not outlive the fixture; TearDown removes it
        // by the same key (this, 1).
        EventCenter::instance->AddListener(GameEventTypeDefine::YuanZhengEventBarUpdate,
                                           CallBackFunctionWithObject::Keyed(this, 1, [this](const EventParam&) { ++raised; }));
    }
    void TearDown() override {
        EventCenter::instance->RemoveListener(GameEventTypeDefine::YuanZhengEventBarUpdate,
                                              CallBackFunctionWithObject::Keyed(this, 1, [](const EventParam&) {}));
    }
    // One node at line 1, position 2, of row `type` with the given fields.
    void Node(int type, bool over, const json& extra = json::object(), const json& run = json::object()) {
        // Line and event share the same type and position, so a later call describes the same node
        // in a new state and not a second one.
        ReceiveRun(1, nlohmann::json::array({Line(1, 2, over, type, nlohmann::json::array({Event(type, 2, extra)}))}), run);
    }
    void OpenDialog(PANEL_ID id) {
        MazeDialog::Open(id, 2, 1);
        Frame();
    }
    std::string Path(const char* panel, const std::string& rest) { return std::string("UIRoot/Center/") + panel + "/Window/" + rest; }
    int raised = 0;
};

TEST_F(MazeDialogTest, TheTemplePicksAfterTheConfirmAndTheFlight) {
    // With g already set the panel opens in its chosen state. Suffixes count from 0, so buff1 is
    // the second effect and reads "效果2".
    Node(3, false, {{"g", 1}});
    OpenDialog(PANEL_ID::TempleOfTheLightPanel);
    EXPECT_FALSE(Active(Path("TempleOfTheLightPanel", "btnChoose0"))) << "an effect already chosen: no picks";
    EXPECT_EQ(Text(Path("TempleOfTheLightPanel", "buff1/txtDesc")), "效果2");
    ui->Destroy(PANEL_ID::TempleOfTheLightPanel);
    AdvanceTime(1);

    StubPanel(294);
    Node(3, false);
    OpenDialog(PANEL_ID::TempleOfTheLightPanel);
    EXPECT_FALSE(IsOpen(PANEL_ID::YuanZhengRevivePanel));
    Click(Path("TempleOfTheLightPanel", "btnChoose1"));
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "是否选择该BUFF？");
    ui->PressOK();
    // The pick is held back after OK: nothing has gone out at 1.6, and it is sent by 1.75. Sending
    // straight from the confirm would fail the first check.
    AdvanceTime(1.6);
    EXPECT_TRUE(Sent(277).empty());
    AdvanceTime(0.15);
    ASSERT_EQ(Sent(277).size(), 1u);
    EXPECT_EQ(Sent(277)[0]["operate"], 5);
    // The temple sends the button's own suffix, so btnChoose1 gives 1.
    EXPECT_EQ(Sent(277)[0]["param"], 1);

    // The answer reaches the open panel: g names effect 101012 and eftMaps lists it too. Revival
    // therefore opens on the server's answer and not on the click.
    Node(3, false, {{"g", 101012}}, {{"eftMaps", {{{"a", 101012}, {"b", 0}, {"c", 1}}}}});
    EXPECT_TRUE(IsOpen(PANEL_ID::YuanZhengRevivePanel)) << "the revival effect opens the revival panel";
    EXPECT_FALSE(Active(Path("TempleOfTheLightPanel", "btnChoose0"))) << "the answer's pick hides the picks";
}

TEST_F(MazeDialogTest, CancellingTheTempleSendsNothing) {
    Node(3, false);
    OpenDialog(PANEL_ID::TempleOfTheLightPanel);
    Click(Path("TempleOfTheLightPanel", "btnChoose0"));
    ASSERT_EQ(ui->confirms.size(), 1u);
    // Runs the box's cancel callback with the argument stored for it, as a press on cancel would.
    ui->confirms.back().cancel(ui->confirms.back().paramCancel);
    // Waits past the 1.75 by which an accepted pick has been sent, so a delayed message would be
    // caught.
    AdvanceTime(2);
    EXPECT_TRUE(Sent(277).empty());
}

TEST_F(MazeDialogTest, TheSphinxOpensItsOutcomeOnlyOnceAnswered) {
    Node(9, false, {{"c", "什么东西早上四条腿？"}});
    OpenDialog(PANEL_ID::SphinxPanel);
    // While the node is not over, the riddle is the one panel open; the outcome must not show
    // early.
    EXPECT_EQ(OpenIds(), std::vector<int>{289});
    EXPECT_EQ(Text(Path("SphinxPanel", "txtQuestion")), "什么东西早上四条腿？");
    EXPECT_EQ(Text(Path("SphinxPanel", "btnAnswer2/txtAnswer2")), "丙");
    Click(Path("SphinxPanel", "btnAnswer1"));
    ASSERT_EQ(Sent(277).size(), 1u);
    EXPECT_EQ(Sent(277)[0]["operate"], 4);
    // The riddle counts answers from 1, so btnAnswer1 sends 2, unlike the temple's buttons.
    EXPECT_EQ(Sent(277)[0]["param"], 2);

    // The same field c now carries the outcome instead of the question, so the riddle must not
    // write it into its question label.
    Node(9, true, {{"c", "1|0|500"}});
    EXPECT_TRUE(IsOpen(PANEL_ID::SphinxInfoPanel));
    EXPECT_EQ(Text(Path("SphinxInfoPanel", "txtDesc")), "聪明人，这是你应得的奖励！");
    EXPECT_EQ(Text(Path("SphinxPanel", "txtQuestion")), "什么东西早上四条腿？") << "an outcome's data keeps the question";
}

TEST_F(MazeDialogTest, AWrongAnswerWithAFightClosesTheRiddleFirst) {
    // For both types the chain runs without a click on an answer: the riddle closes by itself, its
    // result opens, and closing the result opens the fight. Each panel is destroyed before the
    // next type starts.
    for (int type : {11, 12}) {
        SCOPED_TRACE(type);
        Node(type, false);
        OpenDialog(PANEL_ID::SphinxPanel);
        AdvanceTime(1);
        EXPECT_FALSE(IsOpen(PANEL_ID::SphinxPanel));
        ASSERT_TRUE(IsOpen(PANEL_ID::SphinxInfoPanel));
        ui->Destroy(PANEL_ID::SphinxInfoPanel);
        AdvanceTime(1);
        EXPECT_TRUE(IsOpen(PANEL_ID::YuanZhengBattleInfoPanel));
        ui->Destroy(PANEL_ID::YuanZhengBattleInfoPanel);
        AdvanceTime(1);
    }
}

TEST_F(MazeDialogTest, ClosingTheSphinxResultClosesTheRiddleAndMovesTheMap) {
    // One of the two heroes has hp 0, and the text expected below speaks of one fallen companion.
    Receive(Roster({100, 0}));
    Node(13, true, {{"g", 102}, {"c", "x|y"}});
    OpenDialog(PANEL_ID::SphinxPanel);
    ASSERT_TRUE(IsOpen(PANEL_ID::SphinxInfoPanel));
    ui->Destroy(PANEL_ID::SphinxInfoPanel);
    AdvanceTime(1);
    ASSERT_TRUE(IsOpen(PANEL_ID::SphinxBuffPanel));
    EXPECT_EQ(Text(Path("SphinxBuffPanel", "groupBuff/txtBuff")), "糟糕！是死神！你的1个伙伴阵亡了！");
    EXPECT_TRUE(Active(Path("SphinxBuffPanel", "groupBuff/groupHero")));
    // One press ends the whole chain: the effect panel and the riddle beneath it both go, and the
    // map update is raised once, not once per panel.
    Click(Path("SphinxBuffPanel", "btnOk"));
    AdvanceTime(1);
    EXPECT_FALSE(IsOpen(PANEL_ID::SphinxBuffPanel));
    EXPECT_FALSE(IsOpen(PANEL_ID::SphinxPanel));
    EXPECT_EQ(raised, 1);
}

TEST_F(MazeDialogTest, PandoraShowsItsOutcomeThenTheResult) {
    // Entries are parted by "#" and fields by "|". The first entry, 0|3|1, matches the result text
    // "效果3" checked below.
    Node(6, true, {{"c", "0|3|1#0|1|1"}});
    OpenDialog(PANEL_ID::PandoraInfoPanel);
    EXPECT_EQ(Text(Path("PandoraInfoPanel", "txtDesc")), "魔盒打开，你被一股邪气附身！");
    // Closing the outcome is what opens the result panel; the map update is checked after that
    // second panel is closed.
    ui->Destroy(PANEL_ID::PandoraInfoPanel);
    AdvanceTime(1);
    ASSERT_TRUE(IsOpen(PANEL_ID::PandoraPanel));
    EXPECT_EQ(Text(Path("PandoraPanel", "groupEvent/txtEventDesc")), "效果3");
    Click(Path("PandoraPanel", "btnOk"));
    AdvanceTime(1);
    EXPECT_FALSE(IsOpen(PANEL_ID::PandoraPanel));
    EXPECT_EQ(raised, 1);
}

} // namespace
