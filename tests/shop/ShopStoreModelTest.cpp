/*
 * Checks the shop's data rules without opening a panel: how a state message fills the store, how
 * bought units are counted, what a row costs and when a purchase is refused. The tests share a
 * path from a received message or a hand-made table row to a static function of the cell. Prices
 * depend on global state as well as on the row, namely the card, a talent and the chosen tab, so
 * the price cases set all three each time.
 */
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "core/DataPool.h"
#include "herocraft/talent/TianFuModel.h"
#include "shop/store/ShopDataVo.h"
#include "shop/store/ShopItemCell.h"
#include "shop/store/ShopPacket.h"
#include "shop/store/ShopPanel.h"

using ShopStoreModelTest = StoreTest;

// Message keys and field names differ in places, such as cqzcShop and zhanChangShop, so the pairs
// are listed with pointers to members. Each key gets its own number, which makes two swapped
// fields show up.
TEST_F(ShopStoreModelTest, EveryKeyFillsItsField) {
    const struct {
        const char* key;
        std::vector<int32_t> ShopDataVo::*list;
    } lists[] = {{"hadBuys", &ShopDataVo::hadBuys},        {"jinbiShop", &ShopDataVo::jinbiShop},
                 {"zuanshiShop", &ShopDataVo::zuanshiShop}, {"wujingShop", &ShopDataVo::wujinShop},
                 {"jjcShop", &ShopDataVo::jjcShop},         {"tzShop", &ShopDataVo::tzShop},
                 {"yzShop", &ShopDataVo::yzShop},           {"zyShop", &ShopDataVo::zyShop},
                 {"zyYouXianShop", &ShopDataVo::zyYouXianShop}, {"cqzcShop", &ShopDataVo::zhanChangShop}};
    const struct {
        const char* key;
        int32_t ShopDataVo::*price;
    } prices[] = {{"jinbiShuaXin", &ShopDataVo::jinbiShuaXin}, {"zuanshiShuaXin", &ShopDataVo::zuanshiShuaXin},
                  {"wujingShuaXin", &ShopDataVo::wujinShuaXin}, {"jjShuaXin", &ShopDataVo::jjShuaXin},
                  {"tzShuaXin", &ShopDataVo::tzShuaXin},       {"yzShuaXin", &ShopDataVo::yzShuaXin},
                  {"zyShuaXin", &ShopDataVo::zyShuaXin}};
    nlohmann::json m = State({{"flashTime", 1'700'000'000'123}});
    // The ten lists receive {1, 101} to {10, 110} and the seven prices 11 to 17. The checks
    // restart at 1 and must walk both tables in the same order.
    int n = 1;
    for (const auto& l : lists) {
        m[l.key] = {n, n + 100};
        ++n;
    }
    for (const auto& p : prices) m[p.key] = n++;
    Receive(m);
    n = 1;
    for (const auto& l : lists) {
        EXPECT_EQ(shop().*l.list, (std::vector<int32_t>{n, n + 100})) << l.key;
        ++n;
    }
    for (const auto& p : prices) EXPECT_EQ(shop().*p.price, n++) << p.key;
    // The value does not fit in 32 bits, so a narrower field would lose part of it.
    EXPECT_EQ(shop().flashTime, 1'700'000'000'123);
}

TEST_F(ShopStoreModelTest, AbsentCampAndBattlefieldListsEmptyButTheCampPriceStays) {
    Receive(State({{"zyShop", {1}}, {"zyYouXianShop", {2}}, {"cqzcShop", {3}}, {"zyShuaXin", 40}, {"jinbiShop", {9}}}));
    // The second message leaves out the camp and battlefield keys. Their lists must become empty,
    // while the camp's refresh price keeps the 40 of the first message.
    Receive(State({{"jinbiShop", {7, "x", 8}}}));
    EXPECT_TRUE(shop().zyShop.empty());
    EXPECT_TRUE(shop().zyYouXianShop.empty());
    EXPECT_TRUE(shop().zhanChangShop.empty());
    EXPECT_EQ(shop().zyShuaXin, 40);
    EXPECT_EQ(shop().jinbiShop, (std::vector<int32_t>{7, 8})) << "a bad entry is skipped, the rest kept";
}

TEST_F(ShopStoreModelTest, PurchasesCountPerUnit) {
    // The list holds one entry per unit, so id 5 counts as 2 wherever its entries stand. Row 9
    // allows one unit and has one entry, which leaves 0.
    Receive(State({{"hadBuys", {5, 9, 5}}}));
    EXPECT_EQ(shop().HadBuyNum(5), 2);
    EXPECT_EQ(shop().HadBuyNum(6), 0);
    const StaticShopVo& once = AddRow(9, 1, 0, 19, 1, 10, 1);
    EXPECT_EQ(ShopItemCell::Remaining(once), 0);
}

// Each case gives the row, then card, talent and tab, then the two prices and whether only one
// applies. With the card, 25 x 3 = 75 becomes 67, and a talent of 5 then takes off 5 more, giving
// 62. In shop 7 the first price is for one unit, 25 to 22, and the talent leaves it alone, while
// the second covers all nine, 18 to 16. A cut larger than the price ends at 0.
TEST_F(ShopStoreModelTest, PricesFollowTheCardTheTalentsAndTheShop) {
    AddEquip(601, 40);
    game().dataPool->roleVo.level = 45;
    const struct Case {
        const char* what;
        int shopId, itemType, item, costType, costValue, maxNum, costType2, costValue2, costValue3;
        bool card;
        int talent, nowType;
        ShopPrice want;
    } cases[] = {
        {"card on, 25 x 3 gold", 1, 19, 0, 1, 25, 3, 3, 2, 0, true, 0, 1, {67, 5, false}},
        {"and the gold talent", 1, 19, 0, 1, 25, 3, 3, 2, 0, true, 5, 1, {62, 5, false}},
        {"no card", 1, 19, 0, 1, 25, 3, 0, 0, 0, false, 0, 1, {75, 0, false}},
        {"second currency 0", 1, 19, 0, 3, 10, 2, 0, 99, 0, false, 0, 1, {20, 0, false}},
        {"a cut below zero", 1, 19, 0, 1, 3, 1, 0, 0, 0, false, 5, 1, {0, 0, false}},
        {"shop 7 with the card", 7, 19, 0, 1, 25, 9, 3, 2, 0, true, 5, 1, {22, 16, false}},
        {"suit reached", 5, 6, 601, 29, 100, 1, 1, 5000, 80, false, 0, 5, {80, 0, true}},
        {"suit on another tab", 5, 6, 601, 29, 100, 1, 1, 5000, 80, false, 0, 1, {100, 5000, false}},
        // Beyond 32 bits the price holds at the end rather than converting out of range.
        {"2e9 x 3 gold", 1, 19, 0, 1, 2000000000, 3, 0, 0, 0, false, 0, 1, {INT32_MAX, 0, false}},
        {"and a negative talent", 1, 19, 0, 1, 2000000000, 3, 0, 0, 0, false, -5, 1, {INT32_MAX, 0, false}},
    };
    for (const Case& c : cases) {
        // The row is copied before it is taken out of the table again; a reference would be left
        // pointing at a removed element. Removing it also keeps the cases from piling up rows with
        // the same id.
        StaticShopVo row = AddRow(1, c.shopId, c.item, c.itemType, c.costType, c.costValue, c.maxNum);
        tables.staticShopPool->datapool.pop_back();
        row.costType2 = c.costType2;
        row.costValue2 = c.costValue2;
        row.costValue3 = c.costValue3;
        Card(c.card);
        talents().jinbishop_price = c.talent;
        ShopPanel::NowType = c.nowType;
        const ShopPrice p = ShopItemCell::StandardPrice(row);
        EXPECT_EQ(p.cost, c.want.cost) << c.what;
        EXPECT_EQ(p.cost0, c.want.cost0) << c.what;
        EXPECT_EQ(p.single, c.want.single) << c.what;
    }
    // Currency 0 and an unknown one count as affordable at any amount, so they never block a
    // purchase, and an unknown one has an empty name.
    EXPECT_TRUE(ShopItemCell::GetResourceEnough(0, 1'000'000));
    EXPECT_TRUE(ShopItemCell::GetResourceEnough(77, 1'000'000));
    EXPECT_EQ(ShopItemCell::GetResourceTxt(77), "");
}

TEST_F(ShopStoreModelTest, TheFirstShortCurrencyNamesTheRefusal) {
    StaticShopVo row = AddRow(1, 1, 0, 19, 1, 100, 1);
    row.costType2 = 3;
    row.costValue2 = 10;
    RoleVo& role = game().dataPool->roleVo;
    const struct {
        int64_t gold;
        int rmb;
        const char* tip;
    } cases[] = {{100, 10, ""}, {100, 9, "钻石不足"}, {99, 9, "金币不足"}, {99, 10, "金币不足"}};
    // Exactly 100 gold and 10 diamonds are enough, and an empty text means no refusal. When both
    // are short, as with 99 and 9, the tip names gold, the row's first currency.
    for (const auto& c : cases) {
        role.gold = c.gold;
        role.rmb = c.rmb;
        EXPECT_EQ(ShopItemCell::Refusal(row, ShopItemCell::StandardPrice(row)), c.tip) << c.gold << " " << c.rmb;
    }
}

TEST_F(ShopStoreModelTest, TheRequestKeepsItsKeyOrder) {
    ShopPacket pkt(ShopPacket::BUY, 1005, 3);
    // The ordered type keeps keys as they were inserted. A plain json object would sort them into
    // id, num, operate and hide a wrong order.
    const nlohmann::ordered_json j = pkt.GetData();
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    ASSERT_GE(keys.size(), 3u);
    // Only the last three keys are compared, so keys put in ahead of them do not matter. The size
    // check above keeps the step back from the end within the vector.
    EXPECT_EQ(std::vector<std::string>(keys.end() - 3, keys.end()), (std::vector<std::string>{"operate", "id", "num"}));
    EXPECT_EQ(j["pktId"], 32);
}
