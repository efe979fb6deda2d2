/*
 * Drives the maze map panel with run messages and taps, then checks the nodes, labels, tips,
 * dialogs and outgoing requests. A test first pushes a run with ReceiveRun, then opens the map,
 * because the panel draws from the model that the message fills. Bar 3 holds the current line and
 * bar 2 the one after it, so picks are tapped on bar 3 and their preview is read on bar 2. Picks,
 * the chest, the sweep and the start all go out as request 277 and differ by "operate". Sent(277)
 * keeps growing within a test until ClearRequests is called.
 */
#include <gtest/gtest.h>

#include "ExpeditionFixture.h"
#include "core/localStorage.h"
#include "expedition/maze/YuanZhengEventBar.h"
#include "expedition/maze/YuanZhengEventCell.h"
#include "expedition/maze/YuanZhengModel.h"
#include "expedition/maze/YuanZhengPanel.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "campaign/level/FubenModel.h"
#include "ui/panels/args/ShopArgs.h"

namespace {

using nlohmann::json;
constexpr const char* kMap = "UIRoot/Center/YuanZhengPanel/";

class MazeMapTest : public ExpeditionTest {
protected:
    // The bar number occurs twice in a path, so bar 3, position 4 gives
    // "lines/bar3/eventBar3/cell4" under the panel. Positions count from 1 to 5, left as they are
    // in the messages.
    std::string CellPath(int bar, int pos) {
        return std::string(kMap) + "lines/bar" + std::to_string(bar) + "/eventBar" + std::to_string(bar) + "/cell" +
               std::to_string(pos);
    }
    // Gives null when the path finds no object or the object has no cell component. Call it again
    // after a redraw rather than keeping the pointer.
    YuanZhengEventCell* Cell(int bar, int pos) {
        plat::GameObject* go = driver.Find(CellPath(bar, pos));
        return go ? go->GetComponent<YuanZhengEventCell>() : nullptr;
    }
    YuanZhengPanel* OpenMap() { return Open<YuanZhengPanel>(PANEL_ID::YuanZhengPanel); }
};

TEST_F(MazeMapTest, TheFirstLineOffersTheMiddleThreeAndTwoTapsPick) {
    ReceiveRun(1, {Line(1), Line(2), Line(3)});
    ASSERT_TRUE(OpenMap());
    EXPECT_FALSE(Active(CellPath(3, 1)));
    EXPECT_FALSE(Active(CellPath(3, 5)));
    for (int p = 2; p <= 4; ++p) EXPECT_TRUE(Cell(3, p)->canSelect) << p;
    EXPECT_TRUE(Cell(2, 1)->greyed) << "lines above the current one are grey";
    EXPECT_EQ(Text(CellPath(3, 2) + "/txtName"), "普通战斗");

    Click(CellPath(3, 4));
    EXPECT_TRUE(Cell(3, 4)->Selected);
    EXPECT_TRUE(Sent(277).empty());
    // The preview is the window that MazeUi::Reach gives for the marked position: a mark on 4
    // lights 3 to 5 of the next line, a mark on 2 lights 1 to 3.
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(Active(CellPath(2, p) + "/groupEft"), p >= 3) << "preview of " << p;
    Click(CellPath(3, 2));
    EXPECT_FALSE(Cell(3, 4)->Selected) << "a first tap elsewhere moves the mark";
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(Active(CellPath(2, p) + "/groupEft"), p <= 3) << "preview of " << p;

    // This is the second tap in a row on position 2. The earlier tap on 4 does not count towards
    // it, so exactly one pick goes out, for position 2.
    Click(CellPath(3, 2));
    ASSERT_EQ(Sent(277).size(), 1u);
    EXPECT_EQ(Sent(277)[0]["operate"], 1);
    EXPECT_EQ(Sent(277)[0]["pos"], 2);
}

// The dialog depends on the event type of the picked node. Types 4 and 14 open none, which shows
// as the map's own id 284 being the sole open panel.
TEST_F(MazeMapTest, ThePickAnswerOpensTheDialogOfItsType) {
    const struct {
        int type;
        PANEL_ID panel;
    } cases[] = {{1, PANEL_ID::YuanZhengBattleInfoPanel}, {2, PANEL_ID::YuanZhengBattleInfoPanel},
                 {11, PANEL_ID::YuanZhengBattleInfoPanel}, {12, PANEL_ID::YuanZhengBattleInfoPanel},
                 {3, PANEL_ID::TempleOfTheLightPanel}, {5, PANEL_ID::PandoraInfoPanel}, {8, PANEL_ID::PandoraInfoPanel},
                 {9, PANEL_ID::SphinxPanel}, {10, PANEL_ID::SphinxPanel}, {13, PANEL_ID::SphinxPanel},
                 {4, PANEL_ID::NONE}, {14, PANEL_ID::NONE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ReceiveRun(2, {Line(1, 3, true), Line(2, 0, false, c.type), Line(3), Line(4)});
        ASSERT_TRUE(OpenMap());
        Click(CellPath(3, 3));
        Click(CellPath(3, 3));
        ASSERT_EQ(Sent(277).size(), 1u);
        ReceiveRun(2, nlohmann::json::array({Line(2, 3, false, c.type)}));
        if (c.panel == PANEL_ID::NONE)
            EXPECT_EQ(OpenIds(), std::vector<int>{284});
        else
            EXPECT_TRUE(IsOpen(c.panel));
        // Takes down the dialog and the map, lets a second pass and empties the request log, so
        // the next type starts from a freshly opened map and its request count starts from zero.
        while (ui->DestroyTopPanel()) {}
        AdvanceTime(1);
        session().ClearRequests();
    }
}

TEST_F(MazeMapTest, NodeTapsNeedAttemptsAndReach) {
    ReceiveRun(2, {Line(1, 5, true), Line(2), Line(3)}, {{"c", 0}});
    ASSERT_TRUE(OpenMap());
    Click(CellPath(3, 4));
    EXPECT_EQ(LastTip(), "挑战次数不足");
    // With attempts restored and no lines in the message, the earlier lines remain. Position 1
    // lies outside 3 to 5, so now the reach rule refuses the tap.
    ReceiveRun(2, json::array(), {{"c", 3}});
    Click(CellPath(3, 1));
    EXPECT_EQ(LastTip(), "不可选择当前事件");
    EXPECT_TRUE(Cell(3, 1)->greyed);
    EXPECT_TRUE(Cell(3, 3)->canSelect);
}

TEST_F(MazeMapTest, LabelsAndTheChest) {
    StubPanel(1011);
    game().dataPool->roleVo.yuanzhengBi = 321;
    // The step label shows "d" less "g": 250 - 100 = 150 of the 100 needed. Having reached 100,
    // the chest glows and a tap claims it with operate 9.
    ReceiveRun(1, nlohmann::json::array({Line(1)}), {{"d", 250}, {"g", 100}, {"c", 7}});
    ASSERT_TRUE(OpenMap());
    EXPECT_EQ(Text(std::string(kMap) + "coin/txtCoin"), "321");
    EXPECT_EQ(Text(std::string(kMap) + "times/txtTime"), "7/10");
    EXPECT_EQ(Text(std::string(kMap) + "steps/txtStep"), "150/100");
    EXPECT_TRUE(Active(std::string(kMap) + "btnBox/boxPt"));
    Click(std::string(kMap) + "btnBox");
    ASSERT_EQ(Sent(277).size(), 1u);
    EXPECT_EQ(Sent(277)[0]["operate"], 9);

    // One step short of the limit: 199 - 100 = 99. The glow goes out, and the same button now
    // shows the contents instead of sending a claim, so the request count stays at 1.
    ReceiveRun(1, json::array(), {{"d", 199}, {"g", 100}});
    EXPECT_EQ(Text(std::string(kMap) + "steps/txtStep"), "99/100");
    EXPECT_FALSE(Active(std::string(kMap) + "btnBox/boxPt"));
    Click(std::string(kMap) + "btnBox");
    EXPECT_EQ(Sent(277).size(), 1u);
    EXPECT_TRUE(IsOpen(PANEL_ID::BoxInfoPanel)) << "the chest's contents from row 1000001";
}

TEST_F(MazeMapTest, TheSweepOpensPastTheStageOrAfterARebirth) {
    DataPool& pool = *game().dataPool;
    pool.fubenModel = MakeOwnedService<FubenModel>();
    // The boundary case: stage 1200 is still refused and 1201 is accepted. A refusal gives a tip
    // and asks no question.
    pool.fubenModel->guajiLevel = 1200;
    ReceiveRun(1, nlohmann::json::array({Line(1)}), {{"c", 3}});
    ASSERT_TRUE(OpenMap());
    Click(std::string(kMap) + "btnSaoDang0");
    EXPECT_EQ(LastTip(), "通关6-200开启迷宫扫荡");
    EXPECT_TRUE(ui->confirms.empty());

    pool.fubenModel->guajiLevel = 1201;
    Click(std::string(kMap) + "btnButtons");
    // Lets the tray finish unfolding before the sweep button inside it is tapped.
    AdvanceTime(1);
    Click(std::string(kMap) + "Tray/btnSaoDang1");
    ASSERT_EQ(ui->confirms.size(), 1u);
    // The totals scale with the attempts left in "c". Three fights at 150 maze coins, 10000 gold
    // and 500 bond points each make 450, 30000 and 1500.
    EXPECT_EQ(ui->confirms[0].text, "扫荡将消耗所有的战斗次数，进行3次普通战斗，共可获得迷宫币x450、金币x30000、羁绊x1500");
    ui->PressOK();
    ASSERT_EQ(Sent(277).size(), 1u);
    EXPECT_EQ(Sent(277)[0]["operate"], 10);
}

// Covers both sides of the full roster of 18. An empty roster gets a tip and no question, 17
// heroes get a warning they may accept, and 18 get the plain question and the lit start effect.
TEST_F(MazeMapTest, TheStartAsksByRosterSize) {
    const struct {
        size_t heroes;
        const char* tip;
        const char* question;
    } cases[] = {{0, "请先去配置伙伴", nullptr},
                 {17, nullptr, "配置的伙伴未满18人，是否确定进入迷宫？"},
                 {18, nullptr, "开始远征之后不可进行配置，是否开始？"}};
    // "e" set to false describes a run that has not begun, which is when the start group is on
    // screen.
    ReceiveRun(1, nlohmann::json::array({Line(1)}), {{"e", false}});
    ASSERT_TRUE(OpenMap());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heroes);
        Receive(Roster(std::vector<int>(c.heroes, 100)));
        // Both logs are emptied so that the checks below see this case's tip or question and not
        // one left by the case before.
        ui->confirms.clear();
        ui->tips.clear();
        EXPECT_TRUE(Active(std::string(kMap) + "groupStart"));
        EXPECT_EQ(Active(std::string(kMap) + "groupStart/startPt"), c.heroes == 18);
        Click(std::string(kMap) + "groupStart/btnStart");
        if (c.tip) {
            EXPECT_EQ(LastTip(), c.tip);
            EXPECT_TRUE(ui->confirms.empty());
        } else {
            ASSERT_EQ(ui->confirms.size(), 1u);
            EXPECT_EQ(ui->confirms[0].text, c.question);
        }
    }
    // Answers the question still pending from the last case, 18 heroes. Neither question had sent
    // a request by itself, so the confirmed start is the first one, with operate -1.
    ui->PressOK();
    ASSERT_EQ(Sent(277).size(), 1u);
    EXPECT_EQ(Sent(277)[0]["operate"], -1);
}

TEST_F(MazeMapTest, TheTrayHintGoesAfterOnePressForThatRole) {
    ReceiveRun(1, nlohmann::json::array({Line(1)}));
    ASSERT_TRUE(OpenMap());
    EXPECT_TRUE(Active(std::string(kMap) + "btnButtons/jiantouPt1"));
    Click(std::string(kMap) + "btnButtons");
    EXPECT_FALSE(Active(std::string(kMap) + "btnButtons/jiantouPt1"));
    // The key is the role id followed by a fixed suffix. Storing it outside the panel is what
    // keeps the hint away after the map is destroyed and opened again below.
    EXPECT_EQ(localStorage::getItem("r1yuanzhengjiantou"), "1");
    ui->Destroy(PANEL_ID::YuanZhengPanel);
    AdvanceTime(1);
    ASSERT_TRUE(OpenMap());
    EXPECT_FALSE(Active(std::string(kMap) + "btnButtons/jiantouPt1"));
    game().dataPool->roleVo.roleId = "r2";
    // A message without lines is enough to make the open map look up the hint again, now under the
    // key of role "r2", which has no entry yet.
    ReceiveRun(1, json::array());
    EXPECT_TRUE(Active(std::string(kMap) + "btnButtons/jiantouPt1")) << "the hint is per role";
}

// The tray has to be active during both movements and may be hidden only once a fold has ended.
// The arrow on the button changes with the resting state.
TEST_F(MazeMapTest, TheTrayShowsOnlyUnfolded) {
    ReceiveRun(1, nlohmann::json::array({Line(1)}));
    ASSERT_TRUE(OpenMap());
    const std::string tray = std::string(kMap) + "Tray";
    EXPECT_FALSE(Active(tray)) << "its sweep and rules repeat the screen's own";
    Click(std::string(kMap) + "btnButtons");
    EXPECT_TRUE(Active(tray)) << "in sight while it unfolds";
    AdvanceTime(1);
    EXPECT_TRUE(Active(tray + "/btnSaoDang1"));
    EXPECT_TRUE(Active(std::string(kMap) + "btnButtons/btnjiantouxia"));
    Click(std::string(kMap) + "btnButtons");
    EXPECT_TRUE(Active(tray)) << "in sight while it folds";
    AdvanceTime(1);
    EXPECT_FALSE(Active(tray));
    EXPECT_TRUE(Active(std::string(kMap) + "btnButtons/btnjiantoushang"));
    // Unfolded again before the fold ends, it stays in sight.
    Click(std::string(kMap) + "btnButtons");
    AdvanceTime(1);
    Click(std::string(kMap) + "btnButtons");
    // Reverses the fold while it is still moving. If the end of that first fold still took effect,
    // it would hide a tray the player has just unfolded.
    Click(std::string(kMap) + "btnButtons");
    AdvanceTime(1);
    EXPECT_TRUE(Active(tray));
}

// The scroll waits for the bar update event and does not start with the run message alone. Bar 0
// is shown while the lines move and hidden again when bar 3 has taken over the new current line.
TEST_F(MazeMapTest, AClosedDialogOnAFinishedLineScrollsTheLines) {
    ReceiveRun(2, {Line(1, 3, true), Line(2, 3, true), Line(3), Line(4), Line(5)});
    ASSERT_TRUE(OpenMap());
    EXPECT_EQ(driver.Find(CellPath(3, 1))->GetComponentInParent<YuanZhengEventBar>()->line, 2);
    ReceiveRun(3, json::array());
    // Plays the part of a dialog that closes: this is the event that tells the map to move on.
    EventCenter::instance->CallEvent(GameEventTypeDefine::YuanZhengEventBarUpdate, {});
    EXPECT_TRUE(Active(std::string(kMap) + "lines/bar0/eventBar0"));
    AdvanceTime(1);
    EXPECT_EQ(driver.Find(CellPath(3, 1))->GetComponentInParent<YuanZhengEventBar>()->line, 3);
    EXPECT_FALSE(Active(std::string(kMap) + "lines/bar0/eventBar0"));
}

} // namespace

namespace {

class MazeMapLookTest : public MazeMapTest {
protected:
    // The live effects in a cell's highlight container.
    int Effects(int bar, int pos) {
        // A child marked for destruction can still be listed under its parent, so it is left out.
        // Without that check a mark that has just moved would count its old effect too.
        int n = 0;
        for (const auto& c : driver.Find(CellPath(bar, pos) + "/groupEft")->children())
            n += c->name() == "xuanzhongkapai" && !c->IsDestroying();
        return n;
    }
};

// The panel is replaced by a stub that keeps the arguments it was opened with, so the tab can be
// read without building the shop.
TEST_F(MazeMapLookTest, TheShopOpensOnItsMazeTab) {
    ArgsStub(int(PANEL_ID::ShopPanel));
    ReceiveRun(1, json::array({Line(1)}));
    ASSERT_TRUE(OpenMap());
    Click(std::string(kMap) + "btnShop");
    ASSERT_TRUE(StubArgs<ShopArgs>(PANEL_ID::ShopPanel));
    EXPECT_EQ(StubArgs<ShopArgs>(PANEL_ID::ShopPanel)->tab, 6);
}

TEST_F(MazeMapLookTest, AMarkLightsItselfAndItsReachWithTheEffectFittedToTheBar) {
    ReceiveRun(1, {Line(1), Line(2), Line(3)});
    ASSERT_TRUE(OpenMap());
    // The container keeps x and y at 1 and takes its z scale from the x scale of the bar it sits
    // in. Bars 2 and 3 are compared with their own scale, not with a fixed number.
    for (int bar : {2, 3})
        EXPECT_EQ(driver.Find(CellPath(bar, 3) + "/groupEft")->localScale(),
                  (plat::Vec3{1, 1, driver.Find(std::string(kMap) + "lines/bar" + std::to_string(bar))->localScale().x}))
            << bar;
    Click(CellPath(3, 4));
    // Gives the panel a frame to settle its effects before they are counted.
    Frame();
    EXPECT_EQ(Effects(3, 4), 1);
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(Effects(2, p), p >= 3 ? 1 : 0) << "preview of " << p;
    // The mark moves: the old one and the old reach go dark, the new ones light.
    Click(CellPath(3, 2));
    Frame();
    EXPECT_EQ(Effects(3, 4), 0);
    EXPECT_EQ(Effects(3, 2), 1);
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(Effects(2, p), p <= 3 ? 1 : 0) << "preview of " << p;
}

} // namespace
