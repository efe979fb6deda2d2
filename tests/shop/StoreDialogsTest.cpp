/*
 * Drives two shop dialogs through the fixture: server messages set the purchase counts and the
 * balance, clicks press the buttons, and labels, tips, confirm boxes and sent requests show the
 * outcome. The gold dialog reads its price and yield from the row after the last purchase and asks
 * for confirmation before it sends request 9. The attempts dialog picks a count, checks the cost
 * against the diamonds and hands the count to a callback. Most checks build on the state left by
 * the step before, so their order matters.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "campaign/dungeon/DailyHooks.h"
#include "core/DataPool.h"
#include "shop/store/BuyGoldPanel.h"
#include "shop/store/BuyTimePanel.h"
#include "shop/store/BuyVo.h"

using StoreDialogsTest = ShopTest;

TEST_F(StoreDialogsTest, GoldDialogCountsTodaysPurchases) {
    AddGoldRows(100);
    Diamonds(100000);
    // With 99 bought, the dialog offers the row of purchase 100: 110000 gold for 1000 diamonds.
    Receive(nlohmann::json{{"pd", BuyVo::kPd}, {"buyTiLiTimes", 0}, {"buyGoldTimes", 99}});
    auto* gold = Open<BuyGoldPanel>(PANEL_ID::AddGoldPanel);
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->txtTimes->text(), "99/100");
    EXPECT_EQ(gold->txtGold->text(), "110000");
    EXPECT_EQ(gold->txtRmb->text(), "1000");
    Click(gold->btnBuy.Get());
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "是否确定购买金币？");
    ui->PressOK();
    auto sent = Sent(9);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 2);

    // The dialog stays open here, so the new labels prove that it redraws on the message. The
    // confirm count still being 1 afterwards shows that the refusal comes before the question is
    // asked.
    Receive(nlohmann::json{{"pd", BuyVo::kPd}, {"buyTiLiTimes", 0}, {"buyGoldTimes", 100}});
    EXPECT_EQ(gold->txtTimes->text(), "100/100") << "the dialog follows pd 1021";
    EXPECT_EQ(gold->txtGold->text(), "0") << "no row for the 101st";
    Click(gold->btnBuy.Get());
    EXPECT_EQ(LastTip(), "购买次数不足");
    EXPECT_EQ(ui->confirms.size(), 1u);
}

TEST_F(StoreDialogsTest, GoldDialogRefusesWithoutRowOrDiamonds) {
    AddGoldRows(3);
    Diamonds(20);
    auto* gold = Open<BuyGoldPanel>(PANEL_ID::AddGoldPanel);
    ASSERT_TRUE(gold);
    // Two purchases made means the third row, at 30 diamonds, is next, and 20 can't pay for it.
    // With three made there is no fourth row, and the tip is then about the count, not the
    // diamonds.
    Receive(nlohmann::json{{"pd", BuyVo::kPd}, {"buyTiLiTimes", 0}, {"buyGoldTimes", 2}});
    Click(gold->btnBuy.Get());
    EXPECT_EQ(LastTip(), "钻石不足") << "the third costs 30";
    Receive(nlohmann::json{{"pd", BuyVo::kPd}, {"buyTiLiTimes", 0}, {"buyGoldTimes", 3}});
    Click(gold->btnBuy.Get());
    EXPECT_EQ(LastTip(), "购买次数不足") << "no row for the fourth";
    EXPECT_TRUE(ui->confirms.empty());
    EXPECT_TRUE(Sent(9).empty());
}

TEST_F(StoreDialogsTest, BadBuyMessageKeepsTheCounts) {
    Receive(nlohmann::json{{"pd", BuyVo::kPd}, {"buyTiLiTimes", 1}, {"buyGoldTimes", 7}});
    // Each field is read on its own: the text value leaves buyTiLiTimes at 1, while the valid 8
    // still replaces 7.
    Receive(nlohmann::json{{"pd", BuyVo::kPd}, {"buyTiLiTimes", "x"}, {"buyGoldTimes", 8}});
    EXPECT_EQ(buys().buyTiLiTimes, 1);
    EXPECT_EQ(buys().buyGoldTimes, 8);
}

class AttemptDialogTest : public ShopTest {
protected:
    // Gives null if the panel doesn't open. The callback receives the chosen count as an int
    // inside a std::any, and the cast throws on another type. Empty `goods` selects the wording
    // for attempts.
    BuyTimePanel* OpenAt(int price, int maxTime, const std::string& goods = "") {
        auto* p = Open<BuyTimePanel>(PANEL_ID::BuyTimePanel);
        if (p) p->CreateConfirm(price, CallBackFunctionWithObject::Keyed(this, 1, [this](const EventParam& n) { bought.push_back(std::any_cast<int>(n)); }), maxTime, goods);
        return p;
    }
    // Finds a count button by its object name among the three images, or gives null if none
    // matches.
    plat::GameObject* Button(BuyTimePanel* p, const char* name) {
        for (const auto& b : {p->imgAdd, p->imgSmall, p->imgMax})
            if (b && b->name() == name) return b.Get();
        return nullptr;
    }
    std::vector<int> bought;
};

TEST_F(AttemptDialogTest, CountButtonsStayInRange) {
    // Attempts start at the maximum, so 3 at 50 each reads 150. Two presses on imgSmall reach 1
    // and the third must change nothing.
    auto* p = OpenAt(50, 3);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->txtNum->text(), "3");
    EXPECT_EQ(p->txtDesc->text(), "是否花费150钻石购买次数？");
    Click(Button(p, "imgSmall"));
    Click(Button(p, "imgSmall"));
    Click(Button(p, "imgSmall"));
    EXPECT_EQ(p->nowTime, 1) << "never below one";
    EXPECT_EQ(p->txtDesc->text(), "是否花费50钻石购买次数？");
    Click(Button(p, "imgAdd"));
    EXPECT_EQ(p->nowTime, 2);
    Click(Button(p, "imgMax"));
    Click(Button(p, "imgAdd"));
    EXPECT_EQ(p->nowTime, 3) << "never above the attempts left";
}

TEST_F(AttemptDialogTest, GoodsStartAtOneAndNameThemselves) {
    // With a goods name the count starts at 1, although 5 are allowed, and the cost reads 1 x 20.
    auto* p = OpenAt(20, 5, "体力药剂");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->nowTime, 1);
    EXPECT_EQ(p->txtDesc->text(), "是否花费20钻石购买1个体力药剂");
}

TEST_F(AttemptDialogTest, OkPaysOnlyWithEnoughDiamondsAndAlwaysCloses) {
    const struct {
        int diamonds;
        bool buys;
    } cases[] = {{150, true}, {149, false}};
    for (const auto& c : cases) {
        bought.clear();
        Diamonds(c.diamonds);
        auto* p = OpenAt(50, 3);
        ASSERT_TRUE(p);
        Click(p->btnOK.Get());
        // The closed state is checked after a frame has run.
        Frame();
        EXPECT_EQ(bought, c.buys ? std::vector<int>{3} : std::vector<int>{}) << c.diamonds;
        if (!c.buys) { EXPECT_EQ(LastTip(), "钻石不足"); }
        EXPECT_FALSE(IsOpen(PANEL_ID::BuyTimePanel)) << c.diamonds;
    }
}

TEST_F(AttemptDialogTest, NothingLeftClosesWithoutOffering) {
    auto* p = OpenAt(50, 0);
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::BuyTimePanel));
    EXPECT_TRUE(log.Contains("maxTime 0"));
    EXPECT_TRUE(bought.empty());
    (void)p;
}

TEST_F(AttemptDialogTest, DungeonsBuyThroughTheDialog) {
    Diamonds(1000);
    std::vector<int> counts;
    // Two attempts at 50 give the 100 in the text; one press on imgSmall then lowers the count
    // handed back to 1.
    DailyHooks::OpenBuyTime(2, [&](int n) { counts.push_back(n); });
    Frame();
    auto* p = ui->GetPanelById(PANEL_ID::BuyTimePanel)->GetComponent<BuyTimePanel>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->txtDesc->text(), "是否花费100钻石购买次数？") << "the dungeons pay 50 an attempt";
    Click(Button(p, "imgSmall"));
    Click(p->btnOK.Get());
    EXPECT_EQ(counts, std::vector<int>{1});
}
