/*
 * Follows a hero's awakening from the press on its card through the task to the result screen.
 * ReceiveJueXing supplies the server's side: the hero in progress or -1, the task with its
 * progress, and the heroes already awakened. The panel redraws from these messages while it is
 * open, so tests send one after another and check the buttons in between. Requests are read back
 * under number 279. A hero may be owned in several copies, so panels are opened with a template id
 * and the index of one copy.
 */
#include <gtest/gtest.h>

#include "ArtifactFixture.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "herocraft/awaken/JueXingListPanel.h"
#include "herocraft/awaken/JueXingModel.h"
#include "herocraft/awaken/JueXingPanel.h"
#include "herocraft/awaken/JueXingUi.h"
#include "startup/config/StaticJueXingPool.h"
#include "ui/lists/EndlessScrollView.h"

namespace {

constexpr const char* kPanel = "UIRoot/Center/JueXingPanel/Window/";
constexpr const char* kResult = "UIRoot/Center/JueXingResultPanel/Window/";

class AwakenTest : public ArtifactTest {
protected:
    // The task id is derived from the hero's last digit: 10002 % 10 = 2 gives task 60002. Its
    // target is 5, while 60001 needs 30.
    AwakenTest() {
        for (int32_t id : {10001, 10002, 10003}) {
            AddHeroRow(id, 1);
            AddJueXing(id, 60000 + id % 10);
        }
        AddTask(60001, 30);
        AddTask(60002, 5);
        AddTask(60003, 5);
    }
    JueXingPanel* OpenAwaken(int32_t templateId, int32_t index) {
        auto* p = Open<JueXingPanel>(PANEL_ID::JueXingPanel);
        if (p) p->Create(templateId, index);
        return p;
    }
    // The lookup result is dereferenced directly, so the id must be one that has an awakening row.
    const StaticJueXingVo& Row(int32_t id) { return *tables.staticJueXingPool->GetStaticDataVo(id); }
};

// Ownership is checked before awakening. The hero is added at rank 3 so that rank cannot be what
// stops the second press.
TEST_F(AwakenTest, APressRefusesHeroesNotOwnedOrAwakenedBeforeAnyPanel) {
    JueXingUi::Press(Row(10001));
    EXPECT_EQ(LastTip(), "还未拥有该伙伴");
    AddHero(2, 10001, 3);
    ReceiveJueXing(-1, 60001, 0, {10001});
    JueXingUi::Press(Row(10001));
    EXPECT_EQ(LastTip(), "伙伴已觉醒");
    EXPECT_FALSE(ui->Asked(307));
}

TEST_F(AwakenTest, RowAndCellShowTheSameCopyRankFirstThenPower) {
    // The copy with 9000 power loses because its rank is 2. Between the two at rank 3, 500 power
    // beats 100, so index 4 is chosen and the press opens the panel on that same copy.
    AddHero(2, 10002, 2, 9000);
    AddHero(3, 10002, 3, 100);
    AddHero(4, 10002, 3, 500);
    EXPECT_EQ(JueXingUi::ChooseCopy(10002)->index, 4);
    JueXingUi::Press(Row(10002));
    auto* p = ui->GetPanelById(PANEL_ID::JueXingPanel);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetComponent<JueXingPanel>()->index, 4);
}

TEST_F(AwakenTest, StartingNeedsRankThreeAndNoOtherTask) {
    AddHero(2, 10001, 2);
    ASSERT_NE(OpenAwaken(10001, 2), nullptr);
    Click(std::string(kPanel) + "btnStart");
    EXPECT_EQ(LastTip(), "伙伴3阶时开启觉醒");
    EXPECT_TRUE(Sent(279).empty());
    // The rank must be 3 for a start, but the tip now names the other hero although the rank is
    // still 2: a running task is reported before the rank.
    ReceiveJueXing(10002, 60002, 1, {});
    Click(std::string(kPanel) + "btnStart");
    EXPECT_EQ(LastTip(), "英雄10002的觉醒任务正在进行，无法开始新的觉醒任务");
    ReceiveJueXing(-1, 60002, 0, {});
    // The rank is changed on the live hero with the panel left open, so the button has to read it
    // at the moment of the press.
    game().dataPool->heroModel->GetHero(2)->pinjie = 3;
    Click(std::string(kPanel) + "btnStart");
    ASSERT_EQ(Sent(279).size(), 1u);
    EXPECT_EQ(Sent(279)[0]["operate"], 1);
    EXPECT_EQ(Sent(279)[0]["heroTemplateId"], 10001);
}

TEST_F(AwakenTest, ProgressAtTheTargetOffersOnlyTheAwakening) {
    AddHero(2, 10002, 3);
    ASSERT_NE(OpenAwaken(10002, 2), nullptr);
    EXPECT_TRUE(Active(std::string(kPanel) + "btnStart"));
    EXPECT_EQ(Text(std::string(kPanel) + "task/bar/txtProgress"), "0/5");
    // One short of the target of 5, the task can still be pursued or given up. At 5 both buttons
    // go and the awakening takes their place.
    ReceiveJueXing(10002, 60002, 4, {});
    EXPECT_TRUE(Active(std::string(kPanel) + "task/btnGo"));
    EXPECT_TRUE(Active(std::string(kPanel) + "btnFangQi"));
    EXPECT_FALSE(Active(std::string(kPanel) + "btnJueXing"));
    ReceiveJueXing(10002, 60002, 5, {});
    EXPECT_EQ(Text(std::string(kPanel) + "task/bar/txtProgress"), "5/5");
    EXPECT_TRUE(Active(std::string(kPanel) + "btnJueXing"));
    EXPECT_FALSE(Active(std::string(kPanel) + "task/btnGo"));
    EXPECT_FALSE(Active(std::string(kPanel) + "btnFangQi"));
    EXPECT_FALSE(Active(std::string(kPanel) + "btnStart"));
    Click(std::string(kPanel) + "btnJueXing");
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "确定觉醒伙伴觉醒10002吗？");
    ui->PressOK();
    ASSERT_EQ(Sent(279).size(), 1u);
    EXPECT_EQ(Sent(279)[0]["operate"], 2);
}

TEST_F(AwakenTest, TheAwakeningMessageOpensTheResultAndClosingItClosesThePanel) {
    auto hero = AddHero(2, 10002, 3);
    hero->liliang = 155;
    hero->zhili = 99;
    hero->cri = 7;
    ASSERT_NE(OpenAwaken(10002, 2), nullptr);
    // The message ends the task with -1 and lists 10002 as awakened, which is what brings up the
    // result for the open panel.
    ReceiveJueXing(-1, 60002, 5, {10002});
    Frame();
    ASSERT_TRUE(IsOpen(PANEL_ID::JueXingResultPanel));
    // addPercent 20 of 155, 99 and 7%.
    EXPECT_EQ(Text(std::string(kResult) + "attrs/a0/txt"), "155");
    // The gain is cut down to a whole number, not rounded: 20 percent of 155 is 31, of 99 is 19.8
    // and shows 19, and of 7 is 1.4 and shows 1.
    EXPECT_EQ(Text(std::string(kResult) + "attrs/a0/add"), "+(31)");
    EXPECT_EQ(Text(std::string(kResult) + "attrs/a1/add"), "+(19)");
    EXPECT_EQ(Text(std::string(kResult) + "attrs/a6/txt"), "7%");
    EXPECT_EQ(Text(std::string(kResult) + "attrs/a6/add"), "+(1%)");
    Click(std::string(kResult) + "btnOk");
    // Time has to pass before both panels are gone.
    AdvanceTime(1);
    EXPECT_FALSE(IsOpen(PANEL_ID::JueXingResultPanel));
    EXPECT_FALSE(IsOpen(PANEL_ID::JueXingPanel));
}

TEST_F(AwakenTest, TheListShowsEveryAwakeningAndClosesThePanelWithIt) {
    // Four heroes on top of the constructor's three make seven awakenings. They share task 60001,
    // since a task id need not be unique to a hero.
    for (int32_t id = 10004; id < 10008; ++id) {
        AddHeroRow(id, 1);
        AddJueXing(id, 60001);
    }
    auto* list = Open<JueXingListPanel>(PANEL_ID::JueXingListPanel);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->scroller->datas.size(), 7u);
    EXPECT_EQ(list->huobanScroller->datas.size(), 2u);
    AddHero(2, 10001, 3);
    OpenAwaken(10001, 2);
    // The awakening panel is not closed directly; it goes when the list is destroyed.
    ui->Destroy(PANEL_ID::JueXingListPanel);
    Frame(1);
    EXPECT_FALSE(IsOpen(PANEL_ID::JueXingPanel));
}

} // namespace
