// The recharge screen: its products and dots, the buy buttons, and the iOS store's order check
// behind a long press of the month-card button.
#include "PayFixture.h"

#include "platform/device/Clipboard.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "shop/payment/CheckPaymentConfirmPanel.h"
#include "shop/payment/CheckPaymentPanel.h"
#include "shop/payment/ChongZhiBar.h"
#include "shop/payment/ChongZhiMethodPanel.h"
#include "shop/payment/ChongZhiPanel.h"

namespace {

// The helpers read the panel's own fields, so a test can compare what the widgets hold with the
// state it just sent through ReceiveState.
class RechargePanelTest : public PayTest {
protected:
    // A fatal gtest assertion needs a function returning void, so this one records a failure with
    // EXPECT and still returns the pointer.
    ChongZhiPanel* OpenScreen() {
        ChongZhiPanel* p = Open<ChongZhiPanel>(PANEL_ID::ChongZhiPanel);
        EXPECT_TRUE(p);
        return p;
    }
    // Uses at(), so an index past the last bar throws instead of reading beyond the vector.
    static ChongZhiBar& Bar(ChongZhiPanel* p, size_t i) { return *p->chongZhiBars.at(i).Get(); }
    static bool Shown(const plat::Ref<plat::GameObject>& go) { return go.Get() && go.Get()->activeSelf(); }
    // Asks the collider rather than activeSelf: a button can be visible and still take no press.
    static bool Pressable(plat::GameObject* go) { return go->GetComponent<plat::BoxCollider>()->enabled(); }
    // Calls the handler directly with the finger's state, so it needs a handler to be set.
    // OtherBuildsIgnoreTheHold shows there is none on the fixture's own platform.
    void Press(ChongZhiPanel* p, bool down) { plat::UIEventListener::Get(p->btnYueKa.Get())->onPress(p->btnYueKa.Get(), down); }
};

TEST_F(RechargePanelTest, ListsProducts11To16WithHowOftenEachWasBought) {
    ReceiveState({{"pays", {12, 13, 13, 13}}}); // 11 never: its label keeps the template's
    ChongZhiPanel* p = OpenScreen();
    ASSERT_EQ(p->chongZhiBars.size(), 6u);
    // Bar i holds product 11 + i, so below bar 1 is product 12 and bar 2 is product 13.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Bar(p, i).staticShopVo.id, int(11 + i));
    EXPECT_EQ(Bar(p, 1).txtPrice->text(), "￥30");
    struct Case {
        size_t bar;
        const char* label;
        bool first;
    } cases[] = {{0, "0", true}, {1, "1", true}, {2, "2", false}};
    // price1 and price2 exclude each other. One purchase (product 12) still shows price1; three
    // (product 13) switch the bar to price2, with the label at 2.
    for (const Case& c : cases) {
        EXPECT_EQ(Bar(p, c.bar).imgXian->text(), c.label) << c.bar;
        EXPECT_EQ(Shown(Bar(p, c.bar).price1), c.first) << c.bar;
        EXPECT_EQ(Shown(Bar(p, c.bar).price2), !c.first) << c.bar;
    }
    EXPECT_EQ(Bar(p, 2).txtPrice1->text(), "￥130");
}

TEST_F(RechargePanelTest, CardAndCumulativeDots) {
    // Three cards, three outcomes: one still running and unclaimed gives a dot, one that ended
    // just before kNow gives none, and one still running but already claimed gives none.
    ReceiveState({{"yuekaEndTime", kNow + kDay}, {"jikaEndTime", kNow - 1}, {"zskaEndTime", kNow + kDay}, {"zskaGet", true}});
    ChongZhiPanel* p = OpenScreen();
    EXPECT_TRUE(Shown(p->yuekaPt));
    EXPECT_FALSE(Shown(p->jikaPt)); // ended, though unclaimed
    EXPECT_FALSE(Shown(p->zskaPt));
    EXPECT_FALSE(Shown(p->leichongPt));
    // The screen stays open and follows the new state. With 200 recharged and only 100 claimed,
    // the 200 reward is waiting, so the cumulative dot appears while the claimed month card loses
    // its own.
    ReceiveState({{"rmb", 200}, {"leijiChongReward", {100}}, {"yuekaEndTime", kNow + kDay}, {"yuekaGet", true}});
    EXPECT_FALSE(Shown(p->yuekaPt));
    EXPECT_TRUE(Shown(p->leichongPt));
}

TEST_F(RechargePanelTest, ABuyStartsTheRouteAndTakesNoPressUntilTheRedraw) {
    ChongZhiPanel* p = OpenScreen();
    plat::GameObject* buy = Bar(p, 1).btnBuy.Get();
    Click(buy);
    ASSERT_TRUE(IsOpen(PANEL_ID::ChongZhiMethodPanel));
    EXPECT_EQ(ui->GetPanelById(PANEL_ID::ChongZhiMethodPanel)->GetComponent<ChongZhiMethodPanel>()->payInfo,
              "u1ABCDE12ABCDE30ABCDE5");
    EXPECT_FALSE(Pressable(buy));
    // The credited purchase redraws the bar in place: the same button object takes presses again
    // and the count goes to 1.
    ReceiveState({{"pays", {12}}});
    EXPECT_TRUE(Pressable(buy));
    EXPECT_EQ(Bar(p, 1).imgXian->text(), "1");
    // A payment that ends without a credit (the method panel closed) frees the button too.
    Click(buy);
    EXPECT_FALSE(Pressable(buy));
    ui->Destroy(PANEL_ID::ChongZhiMethodPanel);
    AdvanceTime(1); // its closing tween
    EXPECT_TRUE(Pressable(buy));
}

TEST_F(RechargePanelTest, OnTheIosStoreAHoldOfTwentySecondsOpensTheOrderCheck) {
    // Set before the screen opens, because the press handler depends on the platform.
    game().platId = PlatDefine::Plat_IOS_Offical;
    ChongZhiPanel* p = OpenScreen();
    Press(p, true);
    // The finger lifts at 19.9 seconds and the clock runs on to 20.9. The confirm panel stays
    // closed only if the release ends the count.
    AdvanceTime(19.9);
    Press(p, false);
    AdvanceTime(1);
    EXPECT_FALSE(IsOpen(PANEL_ID::CheckPaymentConfirmPanel));
    Press(p, true);
    // The second hold counts from zero; the 19.9 seconds of the first add nothing to it.
    AdvanceTime(20.05);
    ASSERT_TRUE(IsOpen(PANEL_ID::CheckPaymentConfirmPanel));

    struct Case {
        const char* answer;
        const char* tip;
        bool list;
    } cases[] = {{"", "当前没有未到账的订单", false}, {"order-4711 paid", "", true}};
    for (const Case& c : cases) {
        // The first round uses the panel the hold opened. Its answer closes that panel, so the
        // second round creates one directly instead of holding for another twenty seconds.
        if (!IsOpen(PANEL_ID::CheckPaymentConfirmPanel)) ui->Create(PANEL_ID::CheckPaymentConfirmPanel);
        Frame();
        auto* confirm = ui->GetPanelById(PANEL_ID::CheckPaymentConfirmPanel)->GetComponent<CheckPaymentConfirmPanel>();
        native().ClearRequests();
        // Without this the second round, which expects no tip, would still find the first round's.
        ui->tips.clear();
        Click(confirm->btnOK.Get());
        EXPECT_EQ(NativeNames(), std::vector<std::string>{"CheckPaymentQueue"});
        // The native side's reply: the handler's name, then %% and the payload, which may be
        // empty.
        native().Inject("GameMain", "GetMobileMessage", std::string("OnCheckPaymentQueue%%") + c.answer);
        Frame();
        Frame();
        EXPECT_FALSE(IsOpen(PANEL_ID::CheckPaymentConfirmPanel)) << c.answer;
        EXPECT_EQ(LastTip(), c.tip);
        // Fatal because the lines after the loop read the list that the last case must leave open.
        ASSERT_EQ(IsOpen(PANEL_ID::CheckPaymentPanel), c.list);
    }
    auto* list = ui->GetPanelById(PANEL_ID::CheckPaymentPanel)->GetComponent<CheckPaymentPanel>();
    EXPECT_EQ(list->txtInfo->text(), "order-4711 paid");
    EXPECT_EQ(plat::Clipboard::Current().Text(), "order-4711 paid");
    EXPECT_FALSE(log.Contains("order-4711")); // customer-service details stay out of the log
}

TEST_F(RechargePanelTest, OtherBuildsIgnoreTheHold) {
    ChongZhiPanel* p = OpenScreen();
    // The handler itself is empty: on this platform nothing is attached, rather than a hold being
    // counted and then dropped.
    EXPECT_FALSE(plat::UIEventListener::Get(p->btnYueKa.Get())->onPress);
}

} // namespace
