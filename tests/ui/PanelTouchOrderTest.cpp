// Which panel a tap reaches: a panel playing its closing animation lets taps through to what lies
// beneath, and the questions the player must answer (quitting, reconnecting) draw and take taps
// above every panel, a full-screen mask of the opening comic included.
#include "UiFixture.h"

#include "platform/widgets/UIPanel.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/ConfirmPanel.h"

namespace {

constexpr int kPage = 1001;  // layer 2
constexpr int kNotice = 1002; // layer 2, opened over it
constexpr int kComic = 3001; // layer 4

int TopDepth(plat::GameObject* go) {
    int top = INT_MIN;
    for (plat::UIPanel* p : go->GetComponentsInChildren<plat::UIPanel>(true)) top = std::max(top, p->depth());
    return top;
}

TEST_F(UiTest, ATapWhileAPanelClosesReachesThePanelBeneath) {
    AddPanel(kPage, /*tween=*/false);
    AddPanel(kNotice, /*tween=*/true);
    ASSERT_NE(ui->Create(static_cast<PANEL_ID>(kPage)), nullptr);
    plat::ObjRef notice(ui->Create(static_cast<PANEL_ID>(kNotice)));
    Step();
    ui->DestroyInt(kNotice);
    Step();
    ASSERT_TRUE(notice.Alive()); // still playing its closing animation, over the page
    ASSERT_TRUE(driver.Click("UIRoot/Center/ServerStatePanel/Bg")) << driver.lastError();
    EXPECT_FALSE(ui->HadOpenPanel(kPage)); // the page's close background took the tap
}

TEST_F(UiTest, QuestionsDrawAndTakeTapsAboveTheOpeningComic) {
    int answered = 0;
    const CallBackFunctionWithObject ok = CallBackFunctionWithObject::Keyed(this, 1, [&](const EventParam&) { ++answered; });
    AddPanel(kComic, /*tween=*/false);
    plat::GameObject* comic = ui->Create(static_cast<PANEL_ID>(kComic));
    ASSERT_NE(comic, nullptr);
    // A dialog already open under the comic gives way to the question, which opens above.
    ui->CreateConfirmPanel("旧的问题", {});
    plat::ObjRef older(ui->GetPanelById(PANEL_ID::ConfirmPanel));
    ASSERT_LT(TopDepth(static_cast<plat::GameObject*>(older.Get())), TopDepth(comic));
    ui->CreateTopConfirmPanel("网络连接断开,是否重新连接？", ok, {}, {}, {}, "提示", "确认", "取消");
    Step();
    plat::GameObject* question = ui->GetPanelById(PANEL_ID::ConfirmPanel);
    ASSERT_NE(question, nullptr);
    EXPECT_NE(question, older.Get());
    EXPECT_GT(question->GetComponent<plat::UIPanel>()->depth(), TopDepth(comic));
    EXPECT_EQ(ui->nowConfirmPanel->txtDesc->text(), "网络连接断开,是否重新连接？");
    AdvanceTime(1.0);
    ASSERT_TRUE(driver.Click("UIRoot/Center/ConfirmPanel/Window/btnOK")) << driver.lastError();
    EXPECT_EQ(answered, 1);
    EXPECT_TRUE(ui->HadOpenPanel(kComic));

    // Asked again while it is up on top: the same dialog is refilled there.
    ui->CreateTopConfirmPanel("是否要退出游戏?", ok, {}, {}, {}, "提示", "确认", "取消");
    plat::GameObject* quit = ui->GetPanelById(PANEL_ID::ConfirmPanel);
    ui->CreateTopConfirmPanel("网络连接断开,是否重新连接？", ok, {}, {}, {}, "提示", "确认", "取消");
    EXPECT_EQ(ui->GetPanelById(PANEL_ID::ConfirmPanel), quit);
    EXPECT_EQ(ui->nowConfirmPanel->txtDesc->text(), "网络连接断开,是否重新连接？");
}

} // namespace
