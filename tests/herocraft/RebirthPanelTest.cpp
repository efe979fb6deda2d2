/*
 * Feeds server messages to the rebirth screens and checks what they show and send. A pd 1105
 * message carries the task state, and the task panel's buttons follow from it: claim, boss or
 * activation. Presses go through the click listener, and the requests they cause are read back
 * with Sent(276). The reward panel depends on a pd 1004 result received before it opens, while the
 * experience tip combines a config row, the role's rebirth count and a hook.
 */
#include <gtest/gtest.h>

#include "TalentFixture.h"
#include "herocraft/rebirth/RebirthHooks.h"
#include "platform/runtime/GameObject.h"
#include "ui/panels/BasePanel.h"
#include "startup/config/StaticShenQiTaskPool.h"
#include "startup/config/StaticZhuanShenPool.h"

namespace {

constexpr const char* kTasks = "UIRoot/Center/ZhuanShengTaskPanel/Window/";

class RebirthPanelTest : public TalentTest {
protected:
    RebirthPanelTest() {
        for (int32_t id : {11, 12, 14}) {
            // The target is 10 for all three tasks, so in the messages below a progress "b" of 10
            // or 12 counts as done and 3 does not.
            StaticShenQiTaskVo& row = tables.staticShenQiTaskPool->datapool.emplace_back();
            row.id = id;
            row.type = 1;
            row.target = 10;
            row.desc = "任务" + std::to_string(id);
        }
    }
    bool Shown(const char* button) {
        // A missing object counts as not shown. The flag read is the object's own, so a hidden
        // parent makes no difference.
        const plat::GameObject* go = driver.Find(std::string(kTasks) + button);
        return go && go->activeSelf();
    }
    void Press(const char* button) { testsupport::ClickListener(driver.Find(std::string(kTasks) + button)); }
    StaticZhuanShenVo& AddRow(int32_t id, int32_t expLevel, int32_t expBuff) {
        StaticZhuanShenVo& row = tables.staticZhuanShenPool->datapool.emplace_back();
        row.id = id;
        row.expLevel = expLevel;
        row.expBuff = expBuff;
        return row;
    }
};

TEST_F(RebirthPanelTest, AllTasksDoneWithoutClaimTasksOffersOnlyTheClaim) {
    Receive(R"({"pd":1105,"id":1,"boss":false,"zhuanshen":2,"tasks":[{"a":11,"b":10},{"a":12,"b":12}]})");
    Open<BasePanel>(PANEL_ID::ZhuanShengTaskPanel);
    EXPECT_EQ(Text(std::string(kTasks) + "txtLevel"), "170级开放");
    EXPECT_TRUE(Shown("btnLingQu"));
    EXPECT_FALSE(Shown("btnBoss"));
    EXPECT_FALSE(Shown("btnJiHuo"));
    Press("btnLingQu");
    ASSERT_EQ(Sent(276).size(), 1u);
    EXPECT_EQ(Sent(276)[0]["operate"], 4);

    // The claim tasks arrive unfinished: the boss shows, black, and refuses.
    Receive(R"({"pd":1105,"id":1,"boss":false,"zhuanshen":2,"tasks":[{"a":11,"b":10}],"lqTasks":[{"a":14,"b":3}]})");
    EXPECT_FALSE(Shown("btnLingQu"));
    EXPECT_TRUE(Shown("btnBoss"));
    Press("btnBoss");
    EXPECT_EQ(LastTip(), "转生条件未达成");
    // Still the one claim sent earlier: the refused press added nothing.
    EXPECT_EQ(Sent(276).size(), 1u);
}

TEST_F(RebirthPanelTest, BeatenBossOffersOnlyTheActivationWhichClosesThePanel) {
    Receive(R"({"pd":1105,"id":1,"boss":true,"zhuanshen":0,"tasks":[{"a":11,"b":10}]})");
    Open<BasePanel>(PANEL_ID::ZhuanShengTaskPanel);
    EXPECT_TRUE(Shown("btnJiHuo"));
    EXPECT_FALSE(Shown("btnBoss"));
    EXPECT_FALSE(Shown("btnLingQu"));
    Press("btnJiHuo");
    ASSERT_EQ(Sent(276).size(), 1u);
    EXPECT_EQ(Sent(276)[0]["operate"], 2);
    EXPECT_TRUE(ui->Asked(1033));
    EXPECT_EQ(ui->closed.back(), 1033);
}

TEST_F(RebirthPanelTest, RewardPanelLaysTheRewardsOutAndClosesWithoutAny) {
    SetZhuanShen(1);
    // The panel manager opens it on this result; it reads the result's rewards.
    Receive(R"({"pd":1004,"a":1,"b":0,"c":"1|1|100#3|1|50#1|1|7","d":276})");
    Open<BasePanel>(PANEL_ID::ZhuanShengRewardPanel);
    ASSERT_TRUE(IsOpen(PANEL_ID::ZhuanShengRewardPanel));
    const plat::GameObject* group = driver.Find("UIRoot/Center/ZhuanShengRewardPanel/Window/rewardGroup");
    ASSERT_TRUE(group);
    ASSERT_EQ(group->childCount(), 3u);
    // Measures the gaps between neighbours, so the check holds wherever the row as a whole starts.
    EXPECT_FLOAT_EQ(group->GetChild(1)->localPosition().x - group->GetChild(0)->localPosition().x, 120);
    EXPECT_FLOAT_EQ(group->GetChild(2)->localPosition().x - group->GetChild(1)->localPosition().x, 120);
    // The filled panel has to be gone first, or the IsOpen check at the end could see it instead
    // of the empty one.
    ui->Destroy(PANEL_ID::ZhuanShengRewardPanel);
    Frame(1);

    Receive(R"({"pd":1004,"a":1,"b":0,"c":"","d":276})");
    Open<BasePanel>(PANEL_ID::ZhuanShengRewardPanel);
    Frame(1);
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhuanShengRewardPanel));
}

TEST_F(RebirthPanelTest, ExperienceTipAddsBothBonusesOrShowsNone) {
    const std::string tip = "UIRoot/Center/ZhuanShenExpTipPanel/Window/";
    Open<BasePanel>(PANEL_ID::ZhuanShenExpTipPanel);
    EXPECT_EQ(Text(tip + "head/txtAdd"), "0%");
    EXPECT_FALSE(driver.Find(tip + "widgetContainer/objZhuanSheng")->activeSelf());
    EXPECT_FALSE(driver.Find(tip + "widgetContainer/objLaoQu")->activeSelf());
    Frame(3.1);
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhuanShenExpTipPanel));

    AddRow(1, 200, 20);
    SetZhuanShen(1);
    RebirthHooks::hooks.laoQuAddExp = [] { return 10; };
    Open<BasePanel>(PANEL_ID::ZhuanShenExpTipPanel);
    // 20 from the table row for rebirth 1 plus 10 from the hook gives 30.
    EXPECT_EQ(Text(tip + "head/txtAdd"), "30%");
    EXPECT_TRUE(driver.Find(tip + "widgetContainer/objZhuanSheng")->activeSelf());
    EXPECT_TRUE(driver.Find(tip + "widgetContainer/objLaoQu")->activeSelf());
}

} // namespace
