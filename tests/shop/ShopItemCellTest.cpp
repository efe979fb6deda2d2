/*
 * Exercises one shop cell and the amount dialog from a table row through to the request that buys
 * it. A test adds a row, builds the cell or opens the dialog on it, and checks labels and icons
 * before tapping. A tap ends either in a refusal tip or in a confirm, and pressing OK there
 * produces the purchase. Ordinary rows are bought by a request with opcode 32, while battlefield
 * rows go through a hook instead.
 */
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "shop/store/ShopHooks.h"
#include "shop/store/ShopItemCell.h"
#include "shop/store/ShopItemInfo.h"
#include "shop/store/ShopPanel.h"
#include "startup/config/StaticHeroPool.h"

namespace {

// The wallet is part of the expectations: 1000 gold and 100 diamonds cover the ordinary rows here,
// and level 45 reaches equipment of level 40. A test that needs another balance sets it before
// building its cell.
class ShopItemCellTest : public StoreTest {
protected:
    ShopItemCellTest() {
        RoleVo& role = game().dataPool->roleVo;
        role.gold = 1000;
        role.rmb = 100;
        role.level = 45;
    }
    // Reads what has been sent without clearing it, so a later call also returns the earlier
    // purchases.
    std::vector<nlohmann::json> Buys() { return Sent(32); }
};

TEST_F(ShopItemCellTest, ASoldOutRowIsGreyAndRefusesBothTaps) {
    // The last argument allows one unit, and the state lists id 11 once as bought, which leaves 0.
    // The refusal comes before any confirm or dialog, as the checks after the loop show.
    const StaticShopVo& row = AddRow(11, 1, 0, 19, 1, 10, 1);
    Receive(State({{"hadBuys", {11}}, {"jinbiShop", {11}}}));
    ShopItemCell* cell = MakeCell(row);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->txtNum->text(), "0");
    EXPECT_EQ(cell->icon->color(), plat::Color(0, 0, 0, 1)) << "greyed";
    for (const auto& b : {cell->groupInfo, cell->btnBuy}) {
        Click(b.Get());
        EXPECT_EQ(LastTip(), "购买次数不足");
    }
    EXPECT_TRUE(ui->confirms.empty());
    EXPECT_FALSE(IsOpen(PANEL_ID::ShopItemInfo));
}

TEST_F(ShopItemCellTest, TwoPricesAreConfirmedAndBoughtByTheRow) {
    Card(true);
    // The row sells 3 units at 25 gold and 2 diamonds each. With the card on, 75 gold becomes 67
    // and 6 diamonds become 5, which fits nine tenths rounded down on each total.
    StaticShopVo& row = AddRow(12, 1, 0, 19, 1, 25, 3);
    row.costType2 = 3;
    row.costValue2 = 2;
    ShopItemCell* cell = MakeCell(row);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->txtCost->text(), "67");
    EXPECT_EQ(cell->txtCost0->text(), "5");
    EXPECT_TRUE(cell->txtCost0->gameObject()->activeSelf());
    EXPECT_EQ(cell->groupOne->localPosition(), (plat::Vec3{0, -74, 0}));
    EXPECT_EQ(cell->costIconName, "xiaojinbi");
    EXPECT_EQ(cell->cost0IconName, "xiaozhuanshi");
    EXPECT_EQ(cell->iconName, "xuejingshi");
    EXPECT_TRUE(cell->groupSale->activeSelf());
    Click(cell->btnBuy.Get());
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "是否花费67金币、5钻石购买该物品");
    ui->PressOK();
    const auto buys = Buys();
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0]["operate"], 1);
    EXPECT_EQ(buys[0]["id"], 12);
    // The cell buys the whole row at once, so the request carries the 3 units and not 1.
    EXPECT_EQ(buys[0]["num"], 3);
}

TEST_F(ShopItemCellTest, AReachedSuitPieceShowsOnePrice) {
    AddEquip(601, 40);
    // The suit price of 80 pieces applies because equipment 601 has level 40, the role has 45 and
    // the suit tab is chosen. The role holds exactly 80 pieces and 1000 gold, so neither the
    // ordinary price of 100 pieces nor the 5000 gold of the second price could be paid. The
    // confirm therefore appears only if the single price is used.
    StaticShopVo& row = AddRow(13, 5, 601, 6, 29, 100, 1);
    row.costType2 = 1;
    row.costValue2 = 5000;
    row.costValue3 = 80;
    game().dataPool->roleVo.tzSuiPian = 80;
    ShopPanel::NowType = ShopPanel::P_TAOZHUANG;
    ShopItemCell* cell = MakeCell(row);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->txtCost->text(), "80");
    EXPECT_FALSE(cell->txtCost0->gameObject()->activeSelf());
    EXPECT_EQ(cell->groupOne->localPosition(), (plat::Vec3{0, -90, 0}));
    EXPECT_EQ(cell->txtRare->text(), "R.40");
    Click(cell->btnBuy.Get());
    ASSERT_EQ(ui->confirms.size(), 1u) << "the gold of the second price is not asked for";
    EXPECT_EQ(ui->confirms[0].text, "是否花费80套装碎片购买该物品");
}

TEST_F(ShopItemCellTest, AMissingGoodsRowStillShowsItsPrice) {
    // Item 999 has no equipment row. The cell falls back to a placeholder icon and logs the shop
    // row, but the price needs only the shop row itself: 30 x 2 = 60.
    const StaticShopVo& row = AddRow(14, 1, 999, 6, 1, 30, 2);
    ShopItemCell* cell = MakeCell(row);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->iconName, "kong");
    EXPECT_EQ(cell->txtCost->text(), "60");
    EXPECT_TRUE(log.Contains("row 14"));
}

TEST_F(ShopItemCellTest, ATopHeroPlaysItsSoundOnPurchase) {
    StaticHeroVo& hero = tables.staticHeroPool->datapool.emplace_back();
    hero.templeteId = 80600014;
    hero.color = 6;
    hero.star = 3;
    const StaticShopVo& row = AddRow(15, 1, 80600014, 8, 1, 100, 1);
    plat::NullAudioBackend backend;
    plat::AudioBackend::Install(&backend);
    plat::GameObject* audio = runtime().Create("Audio");
    auto* channel = runtime().Create("yinxiao1", audio)->AddComponent<plat::AudioSource>();
    auto* manager = audio->AddComponent<AudioManager>();
    // The manager gets its single channel and clip by hand, so the one play recorded by the
    // backend can only come from this purchase.
    manager->yinxiaoSource = {channel};
    manager->clips = {plat::AudioClip::Silent("music/32_ObtainSSS", 1)};
    ShopItemCell* cell = MakeCell(row);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->colorImage->spriteName(), "sss");
    int shown = 0;
    for (const auto& s : cell->xx) shown += s->activeSelf();
    EXPECT_EQ(shown, 3);
    // Called directly, so neither the balance test of the tap nor the confirm stands between the
    // test and the sound.
    cell->BuyOk();
    ASSERT_EQ(backend.Plays().size(), 1u);
    EXPECT_EQ(backend.Plays()[0].clip, "32_ObtainSSS");
    // The backend is a local of this test, so the audio objects go first and the backend is then
    // uninstalled before it leaves scope.
    runtime().Destroy(audio);
    plat::AudioBackend::Install(nullptr);
}

class ShopItemInfoTest : public ShopItemCellTest {
protected:
    // Returns null if the panel did not open, which the caller must assert on. The row is handed
    // over only after opening.
    ShopItemInfo* OpenDialog(const StaticShopVo& row) {
        auto* d = Open<ShopItemInfo>(PANEL_ID::ShopItemInfo);
        if (d) d->Create(row);
        return d;
    }
    void Tap(ShopItemInfo* d, const plat::Ref<plat::GameObject>& b) { Click(b.Get()); (void)d; }
};

TEST_F(ShopItemInfoTest, TheAmountButtonsStayWithinWhatIsLeft) {
    const StaticShopVo& row = AddRow(71, 7, 0, 19, 3, 2, 25);
    ShopItemInfo* d = OpenDialog(row);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->txtBuyTime->text(), "25/25");
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        Tap(d, d->btnMax);
        seen.push_back(d->txtNum->text());
    }
    for (int i = 0; i < 3; ++i) {
        Tap(d, d->btnMin);
        seen.push_back(d->txtNum->text());
    }
    // The large steps move by 10 and stop at the limits. From 1 the amount goes to 11, 21 and then
    // 25 instead of 31; back down it goes to 15, 5 and then 1 instead of -5.
    EXPECT_EQ(seen, (std::vector<std::string>{"11", "21", "25", "15", "5", "1"}));
    Tap(d, d->btnMinus);
    EXPECT_EQ(d->num, 1);
    d->num = 25;
    Tap(d, d->btnAdd);
    EXPECT_EQ(d->num, 25);
    EXPECT_EQ(d->txtPrice->text(), "50");

    // The parentheses matter: this is twenty copies of id 71, one for each unit bought, not the
    // two ids 20 and 71. It leaves 25 - 20 = 5, and the open dialog must lower its amount from 25
    // to that.
    Receive(State({{"hadBuys", std::vector<int>(20, 71)}}));
    EXPECT_EQ(d->num, 5) << "a redraw never asks for more than is left";
    EXPECT_EQ(d->txtNum->text(), "5");
    EXPECT_EQ(d->txtBuyTime->text(), "5/25");
    Tap(d, d->btnBuy);
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "是否花费10钻石购买该物品");
    ui->PressOK();
    const auto buys = Buys();
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0]["id"], 71);
    EXPECT_EQ(buys[0]["num"], 5);
    EXPECT_TRUE(IsOpen(PANEL_ID::ShopItemInfo)) << "the dialog stays for the next state";

    d->num = 0;
    d->BuyOk();
    // The count is still 1 because the earlier purchase stays in the list of sent requests.
    EXPECT_EQ(Buys().size(), 1u) << "no units, no request";
}

TEST_F(ShopItemInfoTest, TheBattlefieldRowGoesThroughItsSlot) {
    const StaticShopVo& row = AddRow(101, 10, 0, 19, 50, 7, 9);
    std::vector<std::pair<int, int>> bought;
    // The hook records into a local by reference, so the hooks have to be cleared before this test
    // returns.
    ShopHooks::hooks.buyZhanChang = [&](int32_t id, int32_t num) { bought.emplace_back(id, num); };
    ShopItemInfo* d = OpenDialog(row);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->txtPrice->text(), "7") << "one unit first";
    EXPECT_EQ(d->costIconName, "xiaochuanqibi");
    Tap(d, d->btnAdd);
    Tap(d, d->btnBuy);
    // Without a hook to read the coins the balance does not cover the 2 x 7 = 14 asked, so the tap
    // ends in a tip. Once the hook answers 100, the same tap leads to a confirm.
    EXPECT_EQ(LastTip(), "传奇币不足") << "no battlefield coins without the battlefield";
    ShopHooks::hooks.chuanqibi = [] { return 100; };
    Tap(d, d->btnBuy);
    ui->PressOK();
    EXPECT_EQ(bought, (std::vector<std::pair<int, int>>{{101, 2}}));
    // The purchase reached the hook with id and amount, and no request with opcode 32 went out
    // beside it.
    EXPECT_TRUE(Buys().empty());

    ShopHooks::hooks = {};
    d->BuyOk();
    EXPECT_TRUE(log.Contains("no battlefield shop"));
}

} // namespace
