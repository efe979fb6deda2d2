// The card panel: buy or renew labels with the days left, and the one claim of every card.
#include "PayFixture.h"

#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/UILabel.h"
#include "shop/payment/YueKaPanel.h"

namespace {

using nlohmann::json;

class CardPanelTest : public PayTest {
protected:
    // Opens the panel, then Create picks what it shows: 0 lists the month, quarter and permanent
    // cards together, while 1, 2 or 3 shows one of them. A function that returns a value can't use
    // ASSERT, so a failed open is recorded and null comes back, which callers must not
    // dereference.
    YueKaPanel* Cards(int type) {
        YueKaPanel* p = Open<YueKaPanel>(PANEL_ID::QiYuePanel);
        EXPECT_TRUE(p);
        if (p) p->Create(type);
        return p;
    }
    static bool Shown(plat::GameObject* go) { return go && go->activeSelf(); }
    static plat::GameObject* Obj(const plat::Ref<plat::UILabel>& l) { return l.Get()->gameObject(); }
    // Takes the claim requests in the order sent and then clears the session, so a second call
    // reports just what was pressed since the first. The id is expected to be 0 each time because
    // oprate alone tells which card is claimed.
    std::vector<int> Claims() {
        std::vector<int> ops;
        for (const json& r : Sent(35)) {
            ops.push_back(r["oprate"]);
            EXPECT_EQ(r["id"], 0);
        }
        session().ClearRequests();
        return ops;
    }
};

// Days are whole days rounded down: 36 hours left reads 1, 23 hours reads 0, and a card that ended
// three days ago reads 0 rather than -3. The verb goes by the end time and not by the day count,
// so 23 hours left still offers renewal.
TEST_F(CardPanelTest, BuyLabelAndDaysLeft) {
    const int64_t hour = 3600000;
    struct Case {
        int64_t end;
        const char* buy;
        const char* days;
    } cases[] = {{kNow - 3 * kDay, "￥30 立即签订", "限时契约剩余0天"},
                 {kNow + 36 * hour, "￥30 立即续订", "限时契约剩余1天"},
                 {kNow + 23 * hour, "￥30 立即续订", "限时契约剩余0天"}};
    YueKaPanel* p = Cards(1);
    // The panel stays open across the cases, so each label must come from the redraw that the new
    // state sets off.
    for (const Case& c : cases) {
        ReceiveState({{"yuekaEndTime", c.end}});
        EXPECT_EQ(p->btnQianDing0->text(), c.buy);
        EXPECT_EQ(p->txtTimeYueKa->text(), c.days);
    }
    EXPECT_FALSE(p->groupJiKa->gameObject()->activeSelf());
    EXPECT_FALSE(p->groupZsKa->gameObject()->activeSelf());
    EXPECT_EQ(p->tsBtn->localPosition().y, 325);
}

TEST_F(CardPanelTest, ClaimAllSendsEveryClaimableCardInOnePress) {
    const int64_t on = kNow + 5 * kDay;
    ReceiveState({{"yuekaEndTime", on}, {"jikaEndTime", on}, {"zskaEndTime", on}});
    YueKaPanel* p = Cards(0);
    EXPECT_EQ(p->container->height(), 3 * p->groupYueKa->height());
    ASSERT_TRUE(Shown(p->btnYiJianLingQu.Get()));
    Click(p->btnYiJianLingQu.Get());
    EXPECT_EQ(Claims(), (std::vector<int>{2, 3, 4}));
    EXPECT_FALSE(p->btnYiJianLingQu->GetComponent<plat::BoxCollider>()->enabled()); // no press until the redraw
    // With the month card marked as claimed, its 2 drops out of the next press and 3 and 4 remain.
    // The redraw has also made the button take presses again.
    ReceiveState({{"yuekaEndTime", on}, {"jikaEndTime", on}, {"zskaEndTime", on}, {"yuekaGet", true}});
    Click(p->btnYiJianLingQu.Get());
    EXPECT_EQ(Claims(), (std::vector<int>{3, 4}));
    ui->Destroy(PANEL_ID::QiYuePanel);
    Frame();
    // The permanent card is still claimable here, yet a panel opened for the quarter card sends
    // just 3: the claim covers the cards shown, not those held.
    YueKaPanel* quarter = Cards(2);
    Frame();
    Click(quarter->btnYiJianLingQu.Get());
    EXPECT_EQ(Claims(), (std::vector<int>{3}));
}

TEST_F(CardPanelTest, AnEndedCardOffersNoClaimAndAnActivePermanentCardNoPurchase) {
    // Nothing is left to claim: the month card ended a millisecond ago, the quarter card was never
    // bought and the permanent one is already claimed today.
    ReceiveState({{"yuekaEndTime", kNow - 1}, {"zskaEndTime", kNow + kDay}, {"zskaGet", true}});
    YueKaPanel* p = Cards(0);
    EXPECT_FALSE(Shown(p->btnYiJianLingQu.Get()));
    EXPECT_FALSE(Shown(p->lingQuPt.Get()));
    EXPECT_TRUE(Shown(p->btnYiLingQu.Get()));
    EXPECT_TRUE(Shown(p->btnYongJiuShengXiao.Get()));
    EXPECT_FALSE(Shown(Obj(p->btnQianDing2)));
    // The hidden button is pressed through the handler itself, which must refuse on its own and
    // not rely on the button being out of sight.
    p->BtnClick(Obj(p->btnQianDing2));
    EXPECT_FALSE(IsOpen(PANEL_ID::ChongZhiMethodPanel));
    p->BtnClick(Obj(p->btnQianDing0)); // renewing or buying the month card starts the route
    EXPECT_TRUE(IsOpen(PANEL_ID::ChongZhiMethodPanel));
}

// The mark shown in place of the claim tells "claimed today" only to a player holding a shown
// card; one without (never bought, ended, or only another card) is told they hold none.
TEST_F(CardPanelTest, TheMarkSaysClaimedTodayOnlyToACardHolder) {
    const int64_t on = kNow + 5 * kDay;
    // Rows three and four share one state, a quarter card claimed today. The month view (1)
    // doesn't show that card and says none is held; the full view (0) does and says claimed.
    const struct {
        json state;
        int type;
        const char* mark;
    } cases[] = {{json::object(), 0, "尚未签订契约"},
                 {{{"yuekaEndTime", kNow - 1}}, 1, "尚未签订契约"},
                 {{{"jikaEndTime", on}, {"jikaGet", true}}, 1, "尚未签订契约"},
                 {{{"jikaEndTime", on}, {"jikaGet", true}}, 0, "今日已领取"},
                 {{{"zskaEndTime", on}, {"zskaGet", true}}, 3, "今日已领取"}};
    for (const auto& c : cases) {
        ReceiveState(c.state);
        YueKaPanel* p = Cards(c.type);
        ASSERT_TRUE(p);
        ASSERT_TRUE(Shown(p->btnYiLingQu.Get())) << c.state;
        EXPECT_EQ(p->btnYiLingQu->GetComponent<plat::UILabel>()->text(), c.mark) << c.state << " type " << c.type;
        // The type is set when the panel is created, so each case closes the panel and opens a new
        // one.
        ui->Destroy(PANEL_ID::QiYuePanel);
        Frame();
    }
}

} // namespace
