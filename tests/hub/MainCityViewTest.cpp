// The city view: button lock states, the camp-war, plane-war and home entries, the map's drag
// and guide scroll, the button group's layout and closing, and the button dots.
#include "HubFixture.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/localStorage.h"
#include "hub/MainBtnState.h"
#include "hub/MainPanel.h"
#include "hub/MainPanelBtnFit.h"
#include "hub/reddot/RedPointManager.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/Widget.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/OpenSystemModel.h"

namespace {

constexpr int64_t kDay = 86400000;
const std::string kMap = "zhuchengGroup/scroller/map/";

// Drives the city view through the real main screen. Tests write facts into the hub, enter the
// city, pass a button to the screen, then read the panel ids and tips that the recorder behind ui
// has kept.
class MainCityViewTest : public HubTest {
protected:
    // The order matters: StartScene has to build the main screen before the event can switch it.
    // The event's 2 selects the city view, and the extra frame lets the switched view run once.
    // The map's opening tween is still under way afterwards, so tests that drag the map advance
    // the clock themselves.
    void EnterCity() {
        StartScene();
        EventCenter::instance->CallEvent(GameEventTypeDefine::ChangeMainPanel, 2);
        Step();
    }
    // Reads the lock state from the caption's component and checks it against the sprite, which
    // has to be white exactly when the button is open. On a mismatch the test fails, but the
    // caption's answer is still returned so that the caller's own check runs too.
    bool Open(const std::string& btn) {
        MainBtnState* cap = Find(kMap + btn + "/wenzi")->GetComponent<MainBtnState>();
        const bool white = Find(kMap + btn)->GetComponent<plat::UISprite>()->color() == plat::Color::White();
        EXPECT_EQ(cap->IsOpen(), white) << btn;
        return cap->IsOpen();
    }
    // Hands the object straight to OpenPanel, so no input event or hit test is involved.
    void Click(const std::string& btn) { main()->OpenPanel(Find(kMap + btn)); }
    float ClipX() const { return main()->scroller->clipOffset().x; }
};

// The rows sit on either side of a threshold: btnWuJin is locked at progress 50 and open at 51,
// btnZhaoMu at 8 and 9. The rebirth rows keep progress at 0, so rebirth alone opens those buttons.
TEST_F(MainCityViewTest, ButtonsUnlockByProgressAndRebirth) {
    struct Case {
        int guajiLevel, zhuanshen;
        const char* btn;
        bool open;
    };
    const Case cases[] = {
        {50, 0, "btnWuJin", false},       {51, 0, "btnWuJin", true},
        {8, 0, "btnZhaoMu", false},       {9, 0, "btnZhaoMu", true},
        {0, 1, "btnZhanChang", true},     {0, 1, "btnJueXing", false},
        {0, 2, "btnJueXing", true},       {0, 2, "btnZhuZhan", false},
        {0, 3, "btnZhuZhan", true},       {0, 11, "btnXinYangShenXiang", false},
        {0, 12, "btnXinYangShenXiang", true},
    };
    EnterCity();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.btn) + " " + std::to_string(c.guajiLevel) + "/" + std::to_string(c.zhuanshen));
        hub.guajiLevel = c.guajiLevel;
        hub.zhuanshen = c.zhuanshen;
        // The facts were written straight into the hub with no message raised, so the redraw is
        // asked for by hand.
        main()->UpdateBtnState();
        EXPECT_EQ(Open(c.btn), c.open);
    }
    // This button has three stages: hidden at 10, shown but locked at 11 (see the table above),
    // and open at 12.
    hub.zhuanshen = 10;
    main()->UpdateBtnState();
    EXPECT_FALSE(Find(kMap + "btnXinYangShenXiang")->activeSelf());
    hub.zhuanshen = 11;
    main()->UpdateBtnState();
    EXPECT_TRUE(Find(kMap + "btnXinYangShenXiang")->activeSelf());
}

TEST_F(MainCityViewTest, ButtonStatesWaitForTheCityView) {
    // Progress 0 is below the 51 that btnWuJin needs, so a redraw that did take effect would show
    // as a locked button.
    hub.guajiLevel = 0;
    StartScene();
    main()->UpdateBtnState();
    MainBtnState* cap = Find(kMap + "btnWuJin/wenzi")->GetComponent<MainBtnState>();
    EXPECT_TRUE(cap->IsOpen()); // the template's look: nothing is drawn in the battle view
    // No UpdateBtnState follows here: switching to the city has to draw the waiting states by
    // itself.
    EventCenter::instance->CallEvent(GameEventTypeDefine::ChangeMainPanel, 2);
    EXPECT_FALSE(Open("btnWuJin"));
}

TEST_F(MainCityViewTest, CampWarOpensItsPhaseByTheTimeSinceItsStart) {
    hub.guajiLevel = 600;
    hub.zhenYing = std::make_shared<HubReads::ZhenYing>();
    hub.zhenYing->startTime = 10 * kDay;
    EnterCity();
    // Both limits belong to the earlier phase. Exactly one day after the start still opens 1122
    // and one millisecond more opens 1123; exactly four days still opens 1123 and one millisecond
    // more opens 1135.
    for (auto [since, panel] : {std::pair<int64_t, int>{kDay, 1122}, {kDay + 1, 1123}, {4 * kDay, 1123}, {4 * kDay + 1, 1135}}) {
        SCOPED_TRACE(since);
        pool().SetServerTime(10 * kDay + since);
        ui->asked.clear();
        // A bare object with the right name is enough, because OpenPanel chooses by the object's
        // name and not by its place in the scene.
        main()->OpenPanel(runtime().Create("btnZhenYingZhan"));
        EXPECT_EQ(ui->asked, std::vector<int>{panel});
    }
    // One below the 600 used above. The entry then opens nothing and leaves only the tip.
    hub.guajiLevel = 599;
    ui->asked.clear();
    main()->OpenPanel(runtime().Create("btnZhenYingZhan"));
    EXPECT_TRUE(ui->asked.empty());
    EXPECT_EQ(ui->tips.back(), "通关3-200解锁阵营战");
}

TEST_F(MainCityViewTest, PlaneWarFirstVisitOfASeasonOpensTheFirstSignUp) {
    hub.weiMian = std::make_shared<HubReads::WeiMian>();
    hub.weiMian->index = 4;
    EnterCity();
    Click("btnWeiMianZhan");
    EXPECT_EQ(ui->tips.back(), "位面战未开放");
    // Building the scene may have asked for other panels, so only the sign-up panel is ruled out
    // here.
    EXPECT_TRUE(ui->asked.empty() || !ui->Asked(1173));
    hub.weiMian->open = true;
    hub.weiMian->zhenying = 2;
    ui->asked.clear();
    // The same click twice: the first visit opens 1173 and stores a mark, the second finds the
    // mark and opens 1165.
    Click("btnWeiMianZhan");
    Click("btnWeiMianZhan");
    EXPECT_EQ(ui->asked, (std::vector<int>{1173, 1165}));
    // The key ends in the season's index, here 4. That is why index 5 below counts as a first
    // visit again without anything being deleted.
    EXPECT_EQ(localStorage::getItem("acc7weimianzhanEnter4"), "true");
    hub.weiMian->index = 5; // a new season starts again
    ui->asked.clear();
    Click("btnWeiMianZhan");
    EXPECT_EQ(ui->asked, std::vector<int>{1173});
}

TEST_F(MainCityViewTest, HomeOpensTheStreetWithoutAHome) {
    EnterCity();
    Click("btnJiaYuan");
    // Only the last entry is compared, since the record is not cleared between the two clicks.
    EXPECT_EQ(ui->asked.back(), 1107);
    hub.jieIndex = 3;
    Click("btnJiaYuan");
    EXPECT_EQ(ui->asked.back(), 1106);
}

TEST_F(MainCityViewTest, ButtonsOpenTheirPanelsByNameAndUnknownNamesNothing) {
    EnterCity();
    // Comparing the whole record with a single id also proves that a click asks for nothing
    // besides its own panel.
    for (auto [btn, panel] : {std::pair{"btnShop", 364}, {"btnZhaoMu", 101}, {"groupTuJian", 160}, {"btnBoss", 216},
                              {"btnLianZhi", 165}, {"btnSpecialFuBen", 228}}) {
        ui->asked.clear();
        Click(btn);
        EXPECT_EQ(ui->asked, std::vector<int>{panel}) << btn;
    }
    ui->asked.clear();
    main()->OpenPanel(runtime().Create("btnNothing"));
    EXPECT_TRUE(ui->asked.empty());
}

TEST_F(MainCityViewTest, AButtonClicksItsTutorialTipBeforeItOpens) {
    // Replaces the rule that decides which tips show, so that tip 15 is the only one that can
    // appear. It is set before the scene is built, so no tip is checked under another rule.
    GuideTipPanel::checkRule = [](const GuideTipPanel& t) { return t.id == 15; };
    std::vector<int> raised;
    EventCenter::instance->AddListener(OpenSystemModel::kPd, CallBackFunctionWithObject::Keyed(this, 1, [&](const EventParam& v) {
                                           // The pointer form of any_cast gives null for a payload
                                           // of another type, so such an event is passed over
                                           // instead of throwing.
                                           if (const int* id = std::any_cast<int>(&v)) raised.push_back(*id);
                                       }));
    EnterCity();
    AdvanceTime(1.0); // the guide scroll checks the tips once the map has opened
    GuideTipPanel* tip = main()->guideTip15.Get();
    ASSERT_TRUE(tip->active);
    // One click does two jobs: it completes the tip, which raises id 15, hides it and enters the
    // id in both lists, and it still opens the button's own panel, 165.
    Click("btnLianZhi");
    EXPECT_EQ(raised, std::vector<int>{15});
    EXPECT_FALSE(tip->active);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    EXPECT_EQ(pool().openSystemModel->openBtns, std::vector<int>{15});
    EXPECT_EQ(pool().openSystemModel->openBtnsTemp, std::vector<int>{15});
    EXPECT_TRUE(ui->Asked(165));
    Click("btnLianZhi"); // a hidden tip is not clicked again
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(MainCityViewTest, TheMapDragStopsAtItsClamps) {
    EnterCity();
    AdvanceTime(1.0); // the map's opening tween
    ASSERT_TRUE(main()->ifMapTwFinish);
    plat::GameObject* drag = Find(kMap + "dragBg");
    // The map and its clip offset move by equal amounts in opposite directions, which keeps the
    // visible window in place on the screen. The checks therefore come in pairs, such as 175 and
    // -175.
    main()->OnBtnDrag(drag, {100, 40});
    EXPECT_FLOAT_EQ(ClipX(), -175);
    EXPECT_FLOAT_EQ(main()->scroller->gameObject()->localPosition().x, 175);
    // The two oversized drags run into the ends of the range: the map's x stays between -1434 and
    // 664, however large the movement.
    main()->OnBtnDrag(drag, {1000, 0});
    EXPECT_FLOAT_EQ(ClipX(), -664);
    EXPECT_FLOAT_EQ(main()->scroller->gameObject()->localPosition().x, 664);
    main()->OnBtnDrag(drag, {-5000, 0});
    EXPECT_FLOAT_EQ(ClipX(), 1434);
    EXPECT_FLOAT_EQ(main()->scroller->gameObject()->localPosition().x, -1434);
}

TEST_F(MainCityViewTest, DragWaitsForTheOpeningTween) {
    EnterCity();
    // EnterCity runs only a single frame after the switch, so the opening tween still owns the
    // map's position and the drag is dropped.
    main()->OnBtnDrag(Find(kMap + "dragBg"), {100, 0});
    EXPECT_FLOAT_EQ(ClipX(), 0);
}

TEST_F(MainCityViewTest, GuideScrollEndsAtTheLastShowingTip) {
    GuideTipPanel::checkRule = [](const GuideTipPanel& t) { return t.id == 15 || t.id == 72; };
    EnterCity();
    // Two seconds leave room for the opening tween and for the guide scroll that starts after it.
    AdvanceTime(2.0);
    EXPECT_TRUE(main()->ifMapTwFinish);
    EXPECT_FLOAT_EQ(main()->scroller->gameObject()->localPosition().x, -414);
    EXPECT_FLOAT_EQ(ClipX(), 414); // the clip follows the map exactly once the scroll ends
}

TEST_F(MainCityViewTest, TheButtonGroupLaysOutItsGridAndClosesByItself) {
    EnterCity();
    MainPanelBtnFit* fit = Find("btnGroup")->GetComponent<MainPanelBtnFit>();
    ASSERT_EQ(fit->btns2.size(), 7u);
    EXPECT_EQ(fit->container2->width(), 600);
    EXPECT_EQ(fit->bg->height(), 340);
    // Index 6 is the button that wraps: its x is back at 0 and its y is 120 lower, on the second
    // row.
    const plat::Vec3 seventh = fit->btns2[6]->gameObject()->localPosition();
    EXPECT_FLOAT_EQ(seventh.x, 0);
    EXPECT_FLOAT_EQ(seventh.y, -120);
    // While closed, the container is parked to the left by the width of its background, so this
    // position follows any change of that width.
    EXPECT_FLOAT_EQ(fit->container->gameObject()->localPosition().x, -290.0f - float(fit->bg->width()));

    fit->BtnClick(fit->btnOpen.Get());
    EXPECT_TRUE(fit->ifOpen);
    // The two steps bracket the 5 s limit: still open at 4.9 s, closed at 5.1 s.
    AdvanceTime(4.9);
    EXPECT_TRUE(fit->ifOpen);
    AdvanceTime(0.2);
    EXPECT_FALSE(fit->ifOpen);

    // A click inside keeps it open; the panel it opened closing closes it 5 s later.
    fit->BtnClick(fit->btnOpen.Get());
    AdvanceTime(3.0);
    main()->OpenPanel(fit->btns1[4]->gameObject()); // the bag
    EXPECT_TRUE(ui->Asked(7));
    // Six seconds have now passed since the group was opened. Without the click inside, it would
    // have closed after five.
    AdvanceTime(3.0);
    EXPECT_TRUE(fit->ifOpen);
    EventCenter::instance->CallEvent(GameEventTypeDefine::CloseMainBtns, {});
    AdvanceTime(4.9);
    EXPECT_TRUE(fit->ifOpen);
    AdvanceTime(0.2);
    EXPECT_FALSE(fit->ifOpen);
}

TEST_F(MainCityViewTest, DotsFollowTheirFlagsOnlyInTheCityView) {
    StartScene();
    RedPointManager& d = *RedPointManager::Instance();
    d.blXinYangShenXiang = true;
    d.blZuDuiZhanTask = true;
    // The flags are already set when this message arrives, but the battle view is showing, so the
    // dot stays off until the switch below reads them.
    Raise(Opcodes::RESPONSE_ROLE_INFO);
    EXPECT_FALSE(Find(kMap + "btnXinYangShenXiang/xinyangshenxiangPt")->activeSelf());
    EventCenter::instance->CallEvent(GameEventTypeDefine::ChangeMainPanel, 2);
    EXPECT_TRUE(Find(kMap + "btnXinYangShenXiang/xinyangshenxiangPt")->activeSelf());
    EXPECT_TRUE(Find(kMap + "btnZuDui/zuduiPt")->activeSelf());
    d.blZuDuiZhanTask = false;
    // Clearing a flag draws nothing by itself; the dot goes out when a message that refreshes it
    // arrives.
    Raise(Opcodes::RESPONSE_GROUP_INFO);
    EXPECT_FALSE(Find(kMap + "btnZuDui/zuduiPt")->activeSelf());
}

} // namespace
