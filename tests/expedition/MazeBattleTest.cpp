/*
 * Drives the maze's battle panel with server data made up by the test and checks which buttons,
 * tips, confirm boxes and 277 messages follow. A test first delivers a roster if the line-up
 * matters, then OpenFight seeds one fight and opens the panel on it, and Press clicks a button by
 * its path. Data received while the panel is open changes what the next press does, so the order
 * of Receive and Press is part of each case. Confirms and sent messages pile up within a test,
 * which is why later checks count on from earlier ones.
 */
#include <gtest/gtest.h>

#include "ExpeditionFixture.h"
#include "core/GameEventTypeDefine.h"
#include "expedition/maze/MazeDialog.h"
#include "expedition/maze/YuanZhengBattleInfoPanel.h"
#include "expedition/maze/YuanZhengHeroCell.h"
#include "platform/widgets/UISprite.h"

namespace {

using nlohmann::json;
constexpr const char* kWin = "UIRoot/Center/YuanZhengBattleInfoPanel/Window/";

class MazeBattleTest : public ExpeditionTest {
protected:
    // Line 1 with a fight at position 3 whose enemies are given.
    YuanZhengBattleInfoPanel* OpenFight(const json& templateIds, const json& hps, const json& extra = json::object()) {
        ReceiveRun(1, nlohmann::json::array({Line(1, 3, false, 1, nlohmann::json::array({Event(1, 3, {{"templateIds", templateIds}, {"hps", hps}})}))}), extra);
        // MazeDialog::Open takes the position before the line, the reverse of Line(1, 3, ...)
        // above.
        MazeDialog::Open(PANEL_ID::YuanZhengBattleInfoPanel, 3, 1);
        return Open<YuanZhengBattleInfoPanel>(PANEL_ID::YuanZhengBattleInfoPanel);
    }
    void Press(const char* button) { Click(std::string(kWin) + button); }
};

TEST_F(MazeBattleTest, TheLineUpDecidesWhetherTheFightGoes) {
    // The first list holds hp for heroes 101 upward, the second the line-up by hero index. Five
    // heroes live here, yet the empty line-up alone stops the fight.
    Receive(Roster({0, 0, 80, 80, 80, 80, 80}, {}));
    ASSERT_TRUE(OpenFight({30001}, {100}));
    Press("btnStart");
    EXPECT_EQ(LastTip(), "阵容为空，请前往布阵");

    // Both placed heroes have hp 0, while 103 with hp 80 is not placed, so the fight is refused
    // and the marker on the line-up button shows.
    Receive(Roster({0, 0, 80}, {101, 102}));
    Press("btnStart");
    EXPECT_EQ(LastTip(), "伙伴已全部阵亡,请前往布阵");
    EXPECT_TRUE(Active(std::string(kWin) + "btnBuZhen/buzhenPt")) << "a living hero waits on the bench";

    // Five of six positions are filled with living heroes, which asks first; nothing may be sent
    // until OK is pressed.
    Receive(Roster({100, 100, 100, 100, 100, 100}, {101, 102, 103, 104, 105}));
    Press("btnStart");
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "您当前阵容未满6人，是否确定挑战？");
    EXPECT_TRUE(Sent(277).empty());
    ui->PressOK();
    ASSERT_EQ(Sent(277).size(), 1u);
    EXPECT_EQ(Sent(277)[0]["operate"], 2);

    Receive(Roster({100, 100, 100, 100, 100, 100}, {101, 102, 103, 104, 105, 106}));
    Press("btnStart");
    EXPECT_EQ(Sent(277).size(), 2u) << "a full living line-up fights at once";
    EXPECT_EQ(Text(std::string(kWin) + "Title/txtTitle"), "普通战斗");
}

TEST_F(MazeBattleTest, EnemyHealthPicksTheFightButton) {
    // Start needs every real enemy unhurt by a fall, continue needs some fallen, and won needs all
    // of them at 0. In the second case template 0 takes its slot out of the count, leaving one
    // enemy at 100, hence start and not continue.
    const struct {
        json templateIds, hps;
        bool start, cont, won;
    } cases[] = {{{30001, 30001}, {100, 100}, true, false, false},
                 {{0, 30001}, {0, 100}, true, false, false}, // an empty slot never counts as fallen
                 {{30001, 30001}, {0, 100}, false, true, false},
                 {{30001, 30001}, {0, 0}, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hps.dump());
        ASSERT_TRUE(OpenFight(c.templateIds, c.hps));
        EXPECT_EQ(Active(std::string(kWin) + "btnStart"), c.start);
        EXPECT_EQ(Active(std::string(kWin) + "btnContinue"), c.cont);
        EXPECT_EQ(Active(std::string(kWin) + "btnWin"), c.won);
        ui->Destroy(PANEL_ID::YuanZhengBattleInfoPanel);
        AdvanceTime(1);
    }
}

TEST_F(MazeBattleTest, ResetsCollectAndTheReport) {
    // The label reads h over b, so h 0 with b 3 gives "0/3" and a reset is refused with a tip
    // instead of a confirm.
    ASSERT_TRUE(OpenFight({30001}, {100}, {{"b", 3}, {"h", 0}}));
    EXPECT_EQ(Text(std::string(kWin) + "times/txtTime"), "0/3");
    Press("btnReset");
    EXPECT_EQ(LastTip(), "重置次数已用完");
    // Drops the reset tip, or the check that collecting stays silent would find it.
    ui->tips.clear();
    Press("btnGet");
    EXPECT_TRUE(ui->tips.empty());
    EXPECT_TRUE(ui->confirms.empty());
    Press("btnDamage");
    EXPECT_EQ(LastTip(), "战斗一次之后可以查看战损报告");

    // The new run data reaches the panel while it is open; with h now 1 the same reset button asks
    // for confirmation.
    ReceiveRun(1, json::array(), {{"b", 1}, {"h", 1}});
    Press("btnReset");
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "战斗未胜利，重来时将不会产生战斗记录，确定重来一次吗？");
    ui->PressOK();
    Press("btnGet");
    ASSERT_EQ(ui->confirms.size(), 2u);
    EXPECT_EQ(ui->confirms[1].text, "确定领取奖励并结束当前事件？");
    ui->PressOK();
    // Both confirms were accepted, so the messages stand in press order: reset as operate 3, then
    // collect as operate 6.
    ASSERT_EQ(Sent(277).size(), 2u);
    EXPECT_EQ(Sent(277)[0]["operate"], 3);
    EXPECT_EQ(Sent(277)[1]["operate"], 6);
}

TEST_F(MazeBattleTest, HealthAboveAHundredDrawsAFullBar) {
    // 120 is capped to 100 for both the stored hp and the bar, and hero 102 with hp 0 fills the
    // second cell greyed.
    Receive(Roster({120, 0}, {101, 102}));
    ASSERT_TRUE(OpenFight({30001}, {100}));
    auto* cell = driver.Find(std::string(kWin) + "heros/h0")->GetComponent<YuanZhengHeroCell>();
    EXPECT_EQ(cell->hp, 100);
    EXPECT_FLOAT_EQ(driver.Find(std::string(kWin) + "heros/h0/groupHero/groupHp/imgHp")->GetComponent<plat::UISprite>()->fillAmount(), 1.0f);
    EXPECT_TRUE(driver.Find(std::string(kWin) + "heros/h1")->GetComponent<YuanZhengHeroCell>()->greyed);
}

TEST_F(MazeBattleTest, ClosingOnAFinishedLineMovesTheMapOn) {
    int raised = 0;
    EventCenter::instance->AddListener(GameEventTypeDefine::YuanZhengEventBarUpdate,
                                       CallBackFunctionWithObject::Keyed(this, 1, [&](const EventParam&) { ++raised; }));
    ASSERT_TRUE(OpenFight({30001}, {0}));
    // The enemies are beaten but the line is not over yet, so this close must not raise the event.
    ui->Destroy(PANEL_ID::YuanZhengBattleInfoPanel);
    AdvanceTime(1);
    EXPECT_EQ(raised, 0);
    ASSERT_TRUE(OpenFight({30001}, {0}));
    // Marks the line as over while the panel is still open; the close that follows raises the
    // event exactly once.
    ReceiveRun(1, nlohmann::json::array({Line(1, 3, true, 1, nlohmann::json::array({Event(1, 3)}))}));
    ui->Destroy(PANEL_ID::YuanZhengBattleInfoPanel);
    AdvanceTime(1);
    EXPECT_EQ(raised, 1);
    // The listener writes to a local by reference, so it has to go before the test returns. The
    // key (this, 1) is repeated here, not the lambda.
    EventCenter::instance->RemoveListener(GameEventTypeDefine::YuanZhengEventBarUpdate,
                                          CallBackFunctionWithObject::Keyed(this, 1, [](const EventParam&) {}));
}

} // namespace
