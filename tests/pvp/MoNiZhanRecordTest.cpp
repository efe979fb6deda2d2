/*
 * Drives the result, record and reward panels with hand-made records and server states, then reads
 * back which groups, texts and panels are shown. The result screen is filled through the replay's
 * hook, while the row text and the won total are checked as plain functions. The box tests run the
 * whole path: a received state draws the boxes, a click either sends a claim, shows a tip or
 * previews the reward, and the next received state redraws the open panel. Cases in one loop share
 * the UI and the sound list, so each iteration closes its panel.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "MoNiZhanFixture.h"
#include "battle/record/BattleModel.h"
#include "battle/replay/BattlePanel.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "pvp/monizhan/model/MoNiZhanModel.h"
#include "pvp/monizhan/panels/MoNiZhanPanel.h"
#include "pvp/monizhan/panels/MoNiZhanResultPanel.h"
#include "pvp/monizhan/panels/MoNiZhanRewardBar.h"
#include "pvp/monizhan/panels/MoNiZhanRewardBox.h"
#include "pvp/monizhan/panels/MoNiZhanRewardPanel.h"
#include "ui/lists/EndlessScrollView.h"

using nlohmann::json;

namespace {
// A null reference counts as not shown, and an inactive parent hides the object even if its own
// flag is on.
bool Shown(const plat::Ref<plat::GameObject>& go) { return go && go->activeInHierarchy(); }
} // namespace

TEST_F(MoNiZhanTest, TheResultSaysWhoWonAndWhetherTheSupportHeld) {
    // The four cases cross both supported sides with both winners. The left group follows winCamp
    // alone and success means param equals winCamp, so {2, 2} expects the right side's win
    // together with the success group.
    struct Case {
        int param, winCamp;
        bool left, success;
    } cases[] = {{1, 1, true, true}, {2, 1, true, false}, {2, 2, false, true}, {1, 2, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "supported " << c.param << " won " << c.winCamp);
        BattleModel record;
        record.battleType = 16;
        record.param = c.param;
        record.winCamp = c.winCamp;
        plat::GameObject* go = ui->Create(PANEL_ID::MoNiZhanResultPanel);
        ASSERT_TRUE(go);
        // as the replay's result step hands it over
        BattleResultArgs args;
        // args holds the address of this iteration's local record, so the record has to live until
        // the panel has been filled.
        args.record = &record;
        BattlePanel::resultHooks.fillPanel(PANEL_ID::MoNiZhanResultPanel, go, "Create", args);
        Frame();
        auto* r = go->GetComponent<MoNiZhanResultPanel>();
        EXPECT_EQ(Shown(r->groupWinLeft), c.left);
        EXPECT_EQ(Shown(r->groupWinRight), !c.left);
        EXPECT_EQ(Shown(r->groupSuccess), c.success);
        EXPECT_EQ(Shown(r->groupFail), !c.success);
        // The emptiness test guards back(), so a case that played nothing counts as "no victory
        // sound", which is what a failed support expects.
        EXPECT_EQ(!Sounds().empty() && Sounds().back() == "33_VictoryAndSettlement", c.success);
        Click(r->btnOk.Get());
        AdvanceTime(1);
        EXPECT_FALSE(IsOpen(PANEL_ID::MoNiZhanResultPanel));
        // Without this the victory sound of the first case would still be last in the list when
        // the second case, a failed support, looks at it.
        ClearSounds();
    }
}

TEST_F(MoNiZhanTest, RecordRowsTellGainsAndInsuredLosses) {
    // Insurance halves a loss and leaves a gain alone: a stake of 150 loses 75 and one of 50 loses
    // 25, but the insured win of 50 still gains 50. The number is just the battle's place in the
    // text.
    struct Case {
        bool baoxian;
        int win, camp, stake, number;
        const char* text;
    } cases[] = {
        {false, 1, 1, 100, 1, "你在第1场战斗中支持成功，获得钻石100"},
        {false, 1, 2, 150, 2, "你在第2场战斗中支持失败，损失钻石150"},
        {true, 1, 2, 150, 2, "你在第2场战斗中支持失败，损失钻石75"},
        {true, 2, 1, 50, 3, "你在第3场战斗中支持失败，损失钻石25"},
        {true, 2, 2, 50, 4, "你在第4场战斗中支持成功，获得钻石50"},
    };
    for (const Case& c : cases) {
        MoNiZhanLogVo vo;
        vo.baoxian = c.baoxian;
        vo.winCamp = c.win;
        vo.yazhuCamp = c.camp;
        vo.yazhuNum = c.stake;
        EXPECT_EQ(MoNiZhanRewardBar::Desc(vo, c.number), c.text);
    }
}

// Won stakes add past 32 bits instead of wrapping to a negative total.
TEST(MoNiZhanRewardPanel, WonTotalAddsPastThirtyTwoBits) {
    // A bare model is enough, since the total is computed from the logs handed in. Two wins of
    // 2147483647 make 4294967294, which a 32-bit sum could not hold.
    MoNiZhanModel m;
    for (int i = 0; i < 2; ++i) {
        MoNiZhanLogVo vo;
        vo.winCamp = vo.yazhuCamp = 1;
        vo.yazhuNum = INT32_MAX;
        m.logs.push_back(vo);
    }
    EXPECT_EQ(MoNiZhanRewardPanel::ZongShouYi(m), 4294967294LL);
}

TEST_F(MoNiZhanTest, TheRecordShowsTheWonTotalRowsAndTheBoxesState) {
    // Here "f" is the count of wins and "g" lists the boxes already claimed. Four wins reach the
    // boxes for one and three wins but not the one for five, and box 1 is claimed, which leaves
    // the middle box to collect.
    Receive(State({{"f", 4}, {"g", {1}}}));
    auto* p = Open<MoNiZhanRewardPanel>(PANEL_ID::MoNiZhanZhiChiPanel);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->txtZongShouYi->text(), "150") << "won 100 and 50; the lost 150 is not taken off";
    EXPECT_EQ(p->txtSucPut->text(), "4");
    // Four wins out of the five that the last box needs fill 0.8 of the bar.
    EXPECT_FLOAT_EQ(p->progress->fillAmount(), 0.8f);
    ASSERT_EQ(p->scroller->datas.size(), 3u);
    EXPECT_TRUE(driver.Find("UIRoot/Center/MoNiZhanZhiChiPanel/Window/scroller/Anchor/2: MoNiZhanRewardBar"));
    ASSERT_EQ(p->boxes.size(), 3u);
    MoNiZhanRewardBox* b1 = p->boxes[0].Get();
    MoNiZhanRewardBox* b3 = p->boxes[1].Get();
    MoNiZhanRewardBox* b5 = p->boxes[2].Get();
    EXPECT_EQ(b1->staticVo, "3|0|100");
    EXPECT_FALSE(Shown(b1->objKeLingQu)) << "claimed";
    EXPECT_TRUE(Shown(b3->objKeLingQu));
    EXPECT_FALSE(Shown(b5->objKeLingQu)) << "five wins not reached";

    Click(b1->gameObject());
    EXPECT_EQ(LastTip(), "奖励已领取");
    Click(b3->gameObject());
    // The list holds one request although two boxes were clicked, so the claimed box sent nothing.
    // The last number, 3, is the wins the box stands for, not its position 1 in boxes.
    EXPECT_EQ(MoNiSent(), (std::vector<std::vector<int>>{{4, 0, 3}}));
    EXPECT_TRUE(MoNiZhanPanel::ifShuaXin);
    // the answer redraws at once
    Receive(State({{"f", 4}, {"g", {1, 3}}, {"logs", json::array()}}));
    // The panel is not reopened; the same pointers are read again, so these values come from the
    // redraw. With 3 now in "g" the middle box has nothing to collect, and empty logs give a total
    // of 0.
    EXPECT_FALSE(Shown(b3->objKeLingQu));
    EXPECT_EQ(p->txtZongShouYi->text(), "0");
    EXPECT_TRUE(p->scroller->datas.empty());
}

TEST_F(MoNiZhanTest, ABoxNotYetReachedShowsItsRewardByType) {
    // The reward's first field picks the preview panel: type 8 asks for 2009, type 5 for 2003 and
    // type 3 for 2004.
    struct Case {
        const char* reward;
        int panel;
    } cases[] = {{"8|10002|1", 2009}, {"5|20001|2", 2003}, {"3|0|100", 2004}};
    Receive(State({{"f", 0}, {"g", json::array()}}));
    auto* p = Open<MoNiZhanRewardPanel>(PANEL_ID::MoNiZhanZhiChiPanel);
    ASSERT_TRUE(p);
    MoNiZhanRewardBox* b5 = p->boxes[2].Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        // Overwriting the live box's reward lets one locked box stand in for the three types, with
        // no new state needed.
        b5->staticVo = c.reward;
        // Requests for panels pile up in this list, so it is emptied to make sure the panel found
        // was asked for by this click.
        ui->asked.clear();
        Click(b5->gameObject());
        EXPECT_TRUE(ui->Asked(c.panel));
        ui->Destroy(static_cast<PANEL_ID>(c.panel));
        AdvanceTime(1);
    }
    EXPECT_TRUE(MoNiSent().empty()) << "nothing is claimed before the wins are reached";
}
