/*
 * Opens the confirm dialog, tips, marquee, relink indicator and waiting overlay on the shared UI
 * fixture and checks what a player would see and what `ui` has on record. Panels are mostly
 * created through `ui`, tapped through `driver` by scene path, and carried forward by Step or
 * AdvanceTime. A path holds the panel's object name, and a confirm dialog loses that name once it
 * starts to close, so the path in a tap also says which state the dialog is in. Time matters in
 * most tests: checks sit just before and just after a limit.
 */
#include "UiFixture.h"

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "ui/panels/ConfirmPanel.h"
#include "ui/panels/PaoMaDengPanel.h"
#include "ui/panels/TipsPanel.h"
#include "ui/panels/WaitingPanel.h"
#include "platform/widgets/TweenAlpha.h"

namespace {

// Counts callback runs. It is bound to dialogs by address, so it has to outlive each dialog that
// may still call it.
struct Counter {
    int ok = 0, cancel = 0;
    EventParam lastParam;
    void OK(const EventParam& p) {
        ++ok;
        lastParam = p;
    }
    void Cancel(const EventParam&) { ++cancel; }
};

// Looks at direct children only and leaves out those already being destroyed, so a closing panel
// that is still attached is not counted. The order is that of the children, which lets front()
// stand for the oldest panel. The pointers go stale when an object dies, so tests fetch the list
// again after moving time.
std::vector<plat::GameObject*> ChildrenNamed(plat::GameObject* parent, const std::string& name) {
    std::vector<plat::GameObject*> out;
    for (const auto& c : parent->children())
        if (c->name() == name && !c->IsDestroying()) out.push_back(c.get());
    return out;
}

} // namespace

TEST_F(UiTest, ConfirmOkRunsItsCallbackOnceAndCancelOnlyCloses) {
    Counter counter;
    ui->CreateConfirmPanel("确定要出售吗?", CallBackFunctionWithObject(&counter, &Counter::OK), EventParam(7));
    Step();
    const std::string dlg = "UIRoot/Center/ConfirmPanel/Window/";
    EXPECT_EQ(driver.LabelText(dlg + "txtTitle"), "提示");
    EXPECT_EQ(driver.LabelText(dlg + "btnOK/txtOK"), "确认");
    EXPECT_EQ(driver.LabelText(dlg + "btnCancel/txtCancel"), "取消");
    EXPECT_TRUE(ui->HasConfirmPanel());

    ASSERT_TRUE(driver.Click(dlg + "btnOK")) << driver.lastError();
    EXPECT_EQ(counter.ok, 1);
    // any_cast throws if the parameter has another type or never arrived, so this checks that the
    // int 7 came through unchanged.
    EXPECT_EQ(std::any_cast<int>(counter.lastParam), 7);
    EXPECT_FALSE(ui->HadOpenPanel(1054));
    EXPECT_FALSE(ui->HasConfirmPanel());
    // The closing dialog is still on screen for its close time; another tap runs nothing.
    ASSERT_TRUE(driver.Click("UIRoot/Center/noneedpanel/Window/btnOK")) << driver.lastError();
    EXPECT_EQ(counter.ok, 1);

    // Gives the first dialog time to finish closing, so that the path below can mean only the
    // second one.
    AdvanceTime(1.0);
    ui->CreateConfirmPanel("再来一次", CallBackFunctionWithObject(&counter, &Counter::OK));
    Step();
    ASSERT_TRUE(driver.Click(dlg + "btnCancel")) << driver.lastError();
    EXPECT_EQ(counter.ok, 1);
    // This dialog was given no cancel callback: the tap just closes it, and ok stays at 1 from the
    // first dialog.
    EXPECT_EQ(counter.cancel, 0);
    EXPECT_FALSE(ui->HadOpenPanel(1054));
}

TEST_F(UiTest, ConfirmRefillsAnOpenDialogAndShowsMarkedTextWhite) {
    Counter first, second;
    ui->CreateConfirmPanel("旧的", CallBackFunctionWithObject(&first, &Counter::OK));
    // Asked while the first question is still open. The dialog is refilled, so texts and callbacks
    // of the first call are replaced, not queued behind it.
    ui->CreateConfirmPanel("[86C4FF]新的[-]", CallBackFunctionWithObject(&second, &Counter::OK), {},
                           CallBackFunctionWithObject(&second, &Counter::Cancel), {}, "标题", "好", "不");
    EXPECT_EQ(ui->goList.size(), 1u);
    ConfirmPanel* dialog = ui->nowConfirmPanel.Get();
    ASSERT_NE(dialog, nullptr);
    // The text brings its own colour mark, and the label under it is plain white.
    EXPECT_EQ(dialog->txtDesc->color(), plat::Color(1, 1, 1, 1));
    EXPECT_EQ(dialog->txtTitle->text(), "标题");
    ui->PressConfirmCancel(); // the back key's last resort
    EXPECT_EQ(second.cancel, 1);
    // Neither OK callback ran, neither the replaced one nor the new one: cancelling reaches only
    // the latest cancel callback.
    EXPECT_EQ(first.ok + second.ok, 0);
}

TEST_F(UiTest, ConfirmCallbackThatAsksAgainKeepsTheDialogOpenForTheNewQuestion) {
    // First runs from inside the OK tap and asks the next question there. Closing the dialog after
    // the callback without looking would throw that new question away.
    struct Chain {
        UIManager* ui;
        int second = 0;
        void First(const EventParam&) { ui->CreateConfirmPanel("真的吗?", CallBackFunctionWithObject(this, &Chain::Second)); }
        void Second(const EventParam&) { ++second; }
    } chain{ui};
    ui->CreateConfirmPanel("确定吗?", CallBackFunctionWithObject(&chain, &Chain::First));
    Step();
    const std::string ok = "UIRoot/Center/ConfirmPanel/Window/btnOK";
    ASSERT_TRUE(driver.Click(ok)) << driver.lastError();
    ASSERT_TRUE(ui->HasConfirmPanel());
    EXPECT_EQ(ui->nowConfirmPanel->txtDesc->text(), "真的吗?");

    // The same path works again because the dialog kept its name. A count of 1 shows that this tap
    // ran Second, and the id check that the dialog closes when no further question follows.
    ASSERT_TRUE(driver.Click(ok)) << driver.lastError();
    EXPECT_EQ(chain.second, 1);
    EXPECT_FALSE(ui->HadOpenPanel(1054));
}

// On a screen with no room for a tip anywhere (texts every 40 from top to bottom).
TEST_F(UiTest, SevenTipsUseTheHeightSlotsAndFreeThemAfterTwoSeconds) {
    plat::GameObject* screen = runtime().Create("Screen", center);
    screen->AddComponent<plat::UIPanel>();
    // Rows at -620, -580 and so on up to 620 make 32 texts, 30 high with gaps of 10, across the
    // full 720 width.
    for (float y = -620; y <= 620; y += 40) {
        plat::GameObject* row = runtime().Create("row", screen);
        row->SetLocalPosition({0, y, 0});
        auto* label = row->AddComponent<plat::UILabel>();
        label->SetDimensions(720, 30);
        label->SetText("行");
    }
    for (int i = 0; i < 7; ++i) ui->CreateTipsPanel("tip" + std::to_string(i));
    Step();
    std::vector<float> heights;
    for (plat::GameObject* tip : ChildrenNamed(center, "TipsPanel")) heights.push_back(tip->localPosition().y);
    // Six slots run from 200 down to -50 in steps of 50; the seventh tip wraps round to 200.
    EXPECT_EQ(heights, (std::vector<float>{200, 150, 100, 50, 0, -50, 200}));
    plat::GameObject* first = ChildrenNamed(center, "TipsPanel").front();
    TipsPanel* tip = first->GetComponent<TipsPanel>();
    EXPECT_EQ(tip->txtDesc->text(), "tip0");
    // The background follows the printed text, cut to a whole number, plus 120.
    EXPECT_EQ(tip->spBg->width(), int(tip->txtDesc->printedSize().x) + 120);

    AdvanceTime(2.0);
    EXPECT_EQ(ui->tipIndex, 0);
    EXPECT_GT(first->localPosition().y, 200.0f); // rising
    AdvanceTime(1.0);                            // past the tip's own life time
    EXPECT_TRUE(ChildrenNamed(center, "TipsPanel").empty());
    ui->CreateTipsPanel("again");
    Step();
    // With the index back at 0 the tip starts at the top slot. Had the count gone on, it would
    // follow the seventh tip and land on 150.
    EXPECT_EQ(ChildrenNamed(center, "TipsPanel").front()->localPosition().y, 200.0f);
}

TEST_F(UiTest, MarqueeStartsTheNextTextSixSecondsBeforeTheLastLeaves) {
    ui->CreatePaoMaDengPanel("第一条公告");
    ui->CreatePaoMaDengPanel("第二条");
    // The second text waits in the list while the first strip is running.
    ASSERT_EQ(ChildrenNamed(center, "PaoMaDengPanel").size(), 1u);
    PaoMaDengPanel* strip = ChildrenNamed(center, "PaoMaDengPanel").front()->GetComponent<PaoMaDengPanel>();
    const int w = int(strip->txtDesc->printedSize().x) + 350;
    EXPECT_EQ(strip->spBg->width(), w);
    // The strip travels from 360 to -w - 360, which is w + 720, at 90 a second. A text printed 190
    // wide gives w = 540, so 1260 / 90 = 14 seconds on the way, and the next text may start after
    // 8.
    EXPECT_FLOAT_EQ(strip->waitTime, float(w + 720) / 90.0f);
    EXPECT_FLOAT_EQ(strip->nextTime, strip->waitTime - 6.0f);
    EXPECT_EQ(strip->tp->from.x, 360.0f);
    EXPECT_EQ(strip->tp->to.x, float(-w - 360));

    // Stops 0.1 before the start of the next text; the following 0.2 step ends 0.1 after it.
    AdvanceTime(strip->nextTime - 0.1);
    EXPECT_EQ(ChildrenNamed(center, "PaoMaDengPanel").size(), 1u);
    AdvanceTime(0.2);
    auto both = ChildrenNamed(center, "PaoMaDengPanel");
    ASSERT_EQ(both.size(), 2u);
    // The text now running is still in the list; the first one has been taken out. An entry
    // therefore stays until its own turn is over.
    EXPECT_EQ(ui->paoMaDengList, (std::vector<std::string>{"第二条"}));
    PaoMaDengPanel* second = both[1]->GetComponent<PaoMaDengPanel>();
    EXPECT_EQ(second->txtDesc->text(), "第二条");

    AdvanceTime(second->waitTime + 6.5);
    EXPECT_TRUE(ui->paoMaDengList.empty());
    EXPECT_TRUE(ChildrenNamed(center, "PaoMaDengPanel").empty());
    // With the list run empty, a new text must start at once and not wait for a strip that is
    // gone.
    ui->CreatePaoMaDengPanel("第三条");
    EXPECT_EQ(ChildrenNamed(center, "PaoMaDengPanel").size(), 1u);
}

TEST_F(UiTest, RelinkIndicatorOpensOnceAndClosesOnlyWhenShown) {
    // Removing with nothing open must do no harm; the two adds that follow leave one entry, so a
    // single remove clears it.
    ui->RemoveRelinkPanel();
    ui->AddRelinkPanel();
    ui->AddRelinkPanel();
    EXPECT_EQ(OpenIds(), (std::vector<int>{3011}));
    ui->RemoveRelinkPanel();
    EXPECT_TRUE(OpenIds().empty());
    // This panel never shows up among the open ids, so the reference is what tells whether it
    // still exists.
    plat::ObjRef roleUp(ui->CreateRoleUpPanel());
    ASSERT_TRUE(roleUp.Alive());
    EXPECT_TRUE(OpenIds().empty()); // not registered
    Step();
    ASSERT_TRUE(driver.Click("UIRoot/Center/RoleUpPanel/Mask")) << driver.lastError(); // its ClickClose
    EXPECT_FALSE(roleUp.Alive());
}

TEST_F(UiTest, WaitingOverlayAnimatesOnlyAfterHalfASecondAndHidesAfterFive) {
    plat::GameObject* go = runtime().Create("WaitingPanel", center);
    auto* anim = static_cast<plat::TweenAlpha*>(go->AddComponent(std::make_unique<plat::TweenAlpha>()));
    anim->duration = 1;
    anim->SetEnabled(false); // as the template stores it: played only by the overlay
    auto* waiting = go->AddComponent<WaitingPanel>();
    waiting->tw = anim;
    Step();
    EXPECT_FALSE(go->activeSelf());

    waiting->Show();
    // Hidden at 0.3, before the half second is up. The extra second then passes the moment when
    // the animation would have begun, showing that the pending start was dropped.
    AdvanceTime(0.3);
    waiting->Hide();
    AdvanceTime(1.0);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(anim->enabled()); // a short wait never animates

    waiting->Show();
    // 0.8 after Show the animation has been running for about 0.3, so its factor has left 0.
    AdvanceTime(0.8);
    EXPECT_GT(anim->tweenFactor(), 0.0f);
    // 0.8 + 4.5 = 5.3 seconds since Show, and nobody called Hide: the overlay went away by its own
    // limit.
    AdvanceTime(4.5);
    EXPECT_FALSE(go->activeSelf());
}
