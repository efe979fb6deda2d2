// The activity hub behind the daily panel's third tab: which entries it lists, where the grid
// puts them, and where its buttons lead.
#include "ShopFixture.h"

#include "core/FeatureRegistry.h"
#include "campaign/dungeon/RiChangPanel.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "minigame/FeiJiEntry.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "shop/activity/Active15Model.h"
#include "shop/activity/ActiveTotalHooks.h"
#include "shop/activity/ActiveTotalPanel.h"
#include "shop/activity/ActiveXueJingModel.h"
#include "shop/activity/LaoQuVo.h"
#include "shop/payment/PayModel.h"
#include "support/RegisterFeatures.h"

namespace {

using A = ActiveTotalPanel;
// Server time in milliseconds. It is large enough that a start time of 0 lies far outside the 18
// days checked below.
constexpr int64_t kNow = 2'000'000'000'000;

// Fixture for the activity hub, which is reached through the daily panel that contains it. Tests
// set model fields or hooks, call EnterPanel and read the buttons. The members are public because
// the lambdas in the case table use them through a reference to this class, which protected access
// would refuse from the class TEST_F derives.
class ActiveTotalPanelTest : public ShopTest {
public:
    ActiveTotalPanelTest() {
        testsupport::RegisterComponents(ClientLayer::campaign()); // the daily panel that holds the hub
        DataPool& pool = *game().dataPool;
        pool.payModel = pool.factories.payModel();
        pool.active15Model = pool.factories.active15Model();
        pool.laoquVo = pool.factories.laoquVo();
        Now(kNow);
        // Day 7 and a start time of 0 keep the sign-in and 15-day entries closed, so a test sees
        // them only after opening them itself.
        pay().lastQianDaoDay = 7;
        pool.active15Model->startTime = 0;
        for (int id : {1122, 1123, 1135, 149, 306, 171}) StubPanel(id, false);
    }

    // Opens the reward as well as setting the count, so that the count alone decides whether the
    // button shows.
    void LaoQu(int times) {
        LaoQuVo& v = *game().dataPool->laoquVo;
        v.rewardTimes = times;
        v.openLaoQuReward = true;
    }
    PayModel& pay() { return *game().dataPool->payModel; }
    // Takes the hub from the tab that is active when the daily panel opens. Gives null if the
    // panel did not open, has no active tab, or that tab holds no hub. It also sets hub_, which
    // Tab needs.
    A* OpenHub() {
        hub_ = Open<RiChangPanel>(PANEL_ID::RiChangPanel);
        plat::GameObject* tab = hub_ ? hub_->ActivePanelObj.Get() : nullptr;
        return tab ? tab->GetComponent<A>() : nullptr;
    }
    // Needs an earlier OpenHub, since hub_ is used without a check. Index 3 is the hub.
    void Tab(int index) {
        hub_->radioChangeHandler(index);
        Frame();
    }
    static bool Shown(const A::Btn& b) { return b.Get() && b.Get()->activeSelf(); }
    // Keeps the order of activeBtnLst, which is also the order in which the grid places the
    // buttons.
    static std::vector<std::string> Listed(const A& a) {
        std::vector<std::string> names;
        for (const A::Btn& b : a.activeBtnLst) names.push_back(b.Get()->name());
        return names;
    }

    RiChangPanel* hub_ = nullptr;
};

TEST_F(ActiveTotalPanelTest, EntriesFollowPaymentCountsAndWindows) {
    struct Case {
        const char* what;
        std::function<void(ActiveTotalPanelTest&)> set;
        // A pointer to a member, so the table can name a button without a panel at hand;
        // a->*c.button resolves it for the opened hub.
        A::Btn A::*button;
        bool shown;
    };
    // 18 days of 86,400,000 ms. The entry shows while less than this has passed: 1,555,199,999 ms
    // is still in, 1,555,200,000 is out.
    const int64_t fifteenEnd = 1'555'200'000;
    // Weeks 1, 3 and 5 test both sides of the simulated battle's opening. Payment and model values
    // stay set from one case to the next, which does no harm because a case looks only at its own
    // button.
    const std::vector<Case> cases = {
        {"sign-in on day 6", [](auto& t) { t.pay().lastQianDaoDay = 6; }, &A::btnQianDao, true},
        {"sign-in on day 7", [](auto& t) { t.pay().lastQianDaoDay = 7; }, &A::btnQianDao, false},
        {"15-day 1 ms before 18 days", [=](auto& t) { t.game().dataPool->active15Model->startTime = kNow - fifteenEnd + 1; }, &A::btnActive15, true},
        {"15-day at exactly 18 days", [=](auto& t) { t.game().dataPool->active15Model->startTime = kNow - fifteenEnd; }, &A::btnActive15, false},
        {"returning reward 14", [](auto& t) { t.LaoQu(14); }, &A::btnLaoQuReward, true},
        {"returning reward 15", [](auto& t) { t.LaoQu(15); }, &A::btnLaoQuReward, false},
        {"simulated battle week 1", [](auto&) { ActiveTotalHooks::hooks.moNiZhanWeek = [] { return 1; }; }, &A::btnMoNiZhan, false},
        {"simulated battle week 3", [](auto&) { ActiveTotalHooks::hooks.moNiZhanWeek = [] { return 3; }; }, &A::btnMoNiZhan, true},
        {"simulated battle week 5", [](auto&) { ActiveTotalHooks::hooks.moNiZhanWeek = [] { return 5; }; }, &A::btnMoNiZhan, false},
        {"quiz not built", [](auto&) {}, &A::btnDaTiHuoDong, false},
        {"battlefield open", [](auto&) { ActiveTotalHooks::hooks.kuangYeZhanChangWindow = [] { return ActiveTotalHooks::Window{kNow - 1, kNow + 1}; }; }, &A::btnKuangYeZhanChang, true},
        {"guide in review", [](auto& t) { t.game().inReview = true; }, &A::btnGongLve, false},
    };
    A* a = OpenHub();
    ASSERT_TRUE(a);
    for (const Case& c : cases) {
        c.set(*this);
        Now(kNow); // frames move the server clock on
        a->EnterPanel();
        EXPECT_EQ(Shown(a->*c.button), c.shown) << c.what;
        // Hooks and the review flag are put back after a case, so that a week or a window set here
        // does not reach the cases that follow.
        ActiveTotalHooks::hooks = {};
        game().inReview = false;
    }
}

TEST_F(ActiveTotalPanelTest, RechargeRowKeepsOnlyTheCardsOnceTheFirstRewardIsTakenWithoutPay) {
    // With the first reward taken, its button goes. With nothing paid, the general recharge button
    // goes too, which leaves the cards.
    pay().rewardShouChong = true;
    pay().rmb = 0;
    A* a = OpenHub();
    ASSERT_TRUE(a);
    EXPECT_FALSE(Shown(a->btnShouChong));
    EXPECT_FALSE(Shown(a->btnChongZhi));
    EXPECT_TRUE(Shown(a->btnYueKa));
    EXPECT_FLOAT_EQ(a->btnYueKa.Get()->localPosition().x, 0) << "the cards alone, centred";
    pay().rmb = 6;
    // Setting the field alone redraws nothing; EnterPanel recomputes the row, and the cards move
    // from the centre to the right of the recharge button.
    a->EnterPanel();
    EXPECT_TRUE(Shown(a->btnChongZhi));
    EXPECT_GT(a->btnYueKa.Get()->localPosition().x, a->btnChongZhi.Get()->localPosition().x) << "the cards come last";
}

TEST_F(ActiveTotalPanelTest, GridPlacesButtonsThreeToARowAndSizesTheContainer) {
    A* a = OpenHub();
    ASSERT_TRUE(a);
    // Nothing open: only the announcements and the set exchange (the guide is hidden in review).
    game().inReview = true;
    a->EnterPanel();
    EXPECT_EQ(Listed(*a), (std::vector<std::string>{"btnGongGao", "btnTaoZhuangDuiHuan"}));
    EXPECT_EQ(a->row, 1);
    // column counts the buttons in the last row, not the width of the grid: two here, and one for
    // seven buttons (3 + 3 + 1).
    EXPECT_EQ(a->column, 2);
    const plat::Widget* box = a->Container2.Get()->GetComponent<plat::Widget>();
    EXPECT_GT(a->ContainerHeight, 0);
    EXPECT_EQ(box->height(), int(a->ContainerHeight));

    // Seven buttons: announcements, sign-in, 15-day, the guide, set exchange and two windows.
    game().inReview = false;
    pay().lastQianDaoDay = 1;
    game().dataPool->active15Model->startTime = kNow;
    // Both windows reach just 1 ms either side of kNow. The clock must therefore be set back to
    // kNow right before EnterPanel, or a frame's advance would close them.
    windows().jiziStartTime = windows().xiaoyouxiStartTime = kNow - 1;
    windows().jiziEndTime = windows().xiaoyouxiEndTime = kNow + 1;
    a->ContainerHeight = 0; // the computed height decides
    Now(kNow);
    a->EnterPanel();
    ASSERT_EQ(a->activeBtnLst.size(), 7u);
    // Cells are 100 apart and y falls from row to row. Button 5 is in column 2 of row 1, so it
    // lies 200 to the right of the first position and 100 below it.
    for (size_t i = 0; i < 7; ++i) {
        const plat::Vec3 p = a->activeBtnLst[i].Get()->localPosition();
        EXPECT_FLOAT_EQ(p.x, a->firstObjPos.x + 100.0f * float(i % 3)) << i;
        EXPECT_FLOAT_EQ(p.y, a->firstObjPos.y - 100.0f * float(i / 3)) << i;
    }
    EXPECT_EQ(a->row, 3);
    EXPECT_EQ(a->column, 1);
    const float h = float(a->activeBtnLst[0].Get()->GetComponent<plat::Widget>()->height());
    // The height reaches from 0 down to the lower edge of the third row plus a margin of 10. With
    // a first y of -50 and a button height of 80 it would be 50 + 200 + 40 + 10 = 300.
    EXPECT_FLOAT_EQ(a->height, -(a->firstObjPos.y - 200.0f - h * 0.5f - 10.0f));
    EXPECT_EQ(box->height(), int(a->height));
}

TEST_F(ActiveTotalPanelTest, ServerMessagesRedrawOnlyWhileTheTabIsShown) {
    pay().lastQianDaoDay = 1;
    A* a = OpenHub();
    ASSERT_TRUE(a);
    ASSERT_TRUE(Shown(a->btnQianDao));
    Tab(1);
    pay().lastQianDaoDay = 7;
    // The event carries no data. The sign-in day was changed by hand, so the message serves only
    // as the trigger to redraw.
    EventCenter::instance->CallEvent(Opcodes::RESPONSE_CHONGZHI, EventParam());
    Frame();
    EXPECT_TRUE(Shown(a->btnQianDao)) << "hidden tab: unchanged";
    Tab(3);
    EXPECT_FALSE(Shown(a->btnQianDao)) << "entering the tab recomputes";
    pay().lastQianDaoDay = 2;
    // No frame runs before the check, so the redraw happens inside CallEvent itself.
    EventCenter::instance->CallEvent(Opcodes::RESPONSE_CHONGZHI, EventParam());
    EXPECT_TRUE(Shown(a->btnQianDao)) << "shown tab: redrawn on the message";
}

TEST_F(ActiveTotalPanelTest, CampWarButtonFollowsProgressAndTheTimeSinceTheWarBegan) {
    int64_t start = kNow;
    // start, level and rebirth are captured by reference. Changing the locals later moves the
    // window and the progress without setting the hooks again.
    ActiveTotalHooks::hooks.zhenYingWindow = [&start] { return ActiveTotalHooks::Window{start, kNow + 1'000'000'000}; };
    int level = 599, rebirth = 0;
    game().dataPool->hooks.guajiLevel = [&level] { return level; };
    game().dataPool->hooks.zhuanshen = [&rebirth] { return rebirth; };
    A* a = OpenHub();
    ASSERT_TRUE(a);
    ASSERT_TRUE(Shown(a->btnZhenYingZhan));
    // At 599 the button is still shown; the click is what gets refused, with a tip. At 600 the
    // same click goes through.
    Click(a->btnZhenYingZhan.Get());
    EXPECT_EQ(LastTip(), "通关3-200解锁阵营战");
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhenYingZhanBaoMingPanel));

    level = 600;
    const struct {
        int64_t since;
        PANEL_ID opens;
    } cases[] = {{86'400'000, PANEL_ID::ZhenYingZhanBaoMingPanel}, {86'400'001, PANEL_ID::ZhenYingZhanHuiZhanMainPanel},
                 {345'600'000, PANEL_ID::ZhenYingZhanHuiZhanMainPanel}, {345'600'001, PANEL_ID::ZhenYingZhanJueZhanMainPanel}};
    for (const auto& c : cases) {
        // All three panels are closed first, so an open one can only come from the click below.
        // The frame advances the clock, so Now follows it; otherwise the cases on an exact limit
        // would slip into the next phase.
        for (PANEL_ID id : {PANEL_ID::ZhenYingZhanBaoMingPanel, PANEL_ID::ZhenYingZhanHuiZhanMainPanel, PANEL_ID::ZhenYingZhanJueZhanMainPanel})
            ui->Destroy(id);
        Frame();
        start = kNow - c.since;
        Now(kNow);
        Click(a->btnZhenYingZhan.Get());
        EXPECT_TRUE(IsOpen(c.opens)) << c.since;
    }

    // The label counts down to the war while it has not begun.
    start = kNow + 60'000;
    Frame();
    EXPECT_EQ(a->txtZhenYingZhan->text(), "即将开战");
    // A minute on either side of the start leaves room for the time a frame adds. The label
    // changes with the frame alone, without EnterPanel.
    start = kNow - 60'000;
    Frame();
    EXPECT_EQ(a->txtZhenYingZhan->text(), "阵营战");
}

TEST_F(ActiveTotalPanelTest, MiniGameIsRefusedDuringABattle) {
    // Connects the button to the real entry function, so that the refusal comes from there.
    ActiveTotalHooks::hooks.openFeiJi = [] { return FeiJiEntry::Open(); };
    windows().xiaoyouxiStartTime = kNow - 60'000;
    windows().xiaoyouxiEndTime = kNow + 60'000;
    A* a = OpenHub();
    ASSERT_TRUE(a && Shown(a->btnFeiJi));
    // Set after the hub has opened with its button showing: the battle does not hide the entry, it
    // is checked at the click.
    game().dataPool->inFuBenBattle = true;
    Click(a->btnFeiJi.Get());
    EXPECT_EQ(LastTip(), "正在战斗中，不可进入活动");
    EXPECT_FALSE(IsOpen(PANEL_ID::FeiJiMainPanel));
}

} // namespace
