/*
 * Runs the camp shop from stock message to screen: Stock feeds the shared shop state, the open
 * panel redraws itself, and Shown reads the item ids back row by row. The paid refresh is followed
 * through all its steps, from the press and the confirmation to request 32 and the spend report,
 * which is made only when a new stock arrives. The last test skips the panel and asks the red dot
 * directly, with the same shop state behind it. The report sink is shared static state, so the
 * fixture sets it up and takes it down around each test.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "CampWarFixture.h"
#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "hub/reddot/RedPointTool.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "pvp/campwar/panels/ZhenYingZhanShopItemBar.h"
#include "pvp/campwar/panels/ZhenYingZhanShopPanel.h"
#include "shop/store/ShopDataVo.h"
#include "shop/store/ShopItemCell.h"
#include "shop/store/ShopSpendReport.h"
#include "startup/config/StaticShopPool.h"
#include "ui/lists/SelfScrollView.h"

using nlohmann::json;

namespace {

constexpr const char* kW = "UIRoot/Center/ZhenYingZhanShopPanel/Window/";
std::string W(const std::string& rest) { return kW + rest; }

// The camp shop over the general shop state: rows 8001-8009 (limited) and 9001-9012 (regular)
// at 30 camp coins, two of each, and the channel reports caught.
class CampWarShopTest : public CampWarTest {
protected:
    // Compared as a whole by the tests. The amount is signed, so spending 20 is recorded as -20,
    // next to the balance left afterwards.
    struct Report {
        std::string type, coin;
        int64_t amount, balance;
        bool operator==(const Report&) const = default;
    };

    CampWarShopTest() {
        DataPool& pool = *game().dataPool;
        pool.shopDataVo = pool.factories.shopDataVo();
        pool.roleVo.zhengying = 350;
        pool.roleVo.rmb = 100;
        tables.staticShopPool = std::make_unique<StaticShopPool>();
        for (int first : {8001, 9001})
            for (int id = first; id < first + 12; ++id) {
                // The reference is good only until the next emplace_back, which may move the rows;
                // it is not kept beyond this pass.
                StaticShopVo& r = tables.staticShopPool->datapool.emplace_back();
                r.recordId = id;
                // Integer division turns the id into its shop: 8001 / 1000 is 8 and 9001 / 1000 is
                // 9.
                r.shopId = first / 1000;
                r.itemType = 19;
                r.costType = 40;
                r.costValue = 30;
                r.maxNum = 2;
            }
        // Drops whatever an earlier test left pending before the new sink is hooked up.
        ShopSpendReport::Clear();
        ShopSpendReport::sink = [this](const std::string& type, const std::string& coin, int64_t amount, int64_t balance) {
            reports.push_back({type, coin, amount, balance});
        };
    }
    // The sink captures this fixture, so it has to go before the reports vector does; otherwise a
    // later report would write into a destroyed object.
    ~CampWarShopTest() override {
        ShopSpendReport::sink = {};
        ShopSpendReport::Clear();
    }

    // A pd 1052 of the camp stocks, then `edit`.
    void Stock(const std::vector<int>& limited, const std::vector<int>& regular, json edit = json::object()) {
        json m = {{"pd", ShopDataVo::kPd}, {"zyYouXianShop", limited}, {"zyShop", regular}, {"zyShuaXin", 20}};
        // Keys in the edit replace the defaults or add to them: a zyShuaXin of 40 overrides the
        // price of 20, while hadBuys comes in as a new field.
        for (auto it = edit.begin(); it != edit.end(); ++it) m[it.key()] = it.value();
        Receive(m);
    }
    // The preset tab is chosen before the first frame, so the panel starts on it. With 0 it keeps
    // its default, the limited tab. Returns null when the panel cannot be created.
    ZhenYingZhanShopPanel* OpenShop(int preset = 0) {
        plat::GameObject* go = ui->Create(PANEL_ID::ZhenYingZhanShopPanel);
        ZhenYingZhanShopPanel* p = go ? go->GetComponent<ZhenYingZhanShopPanel>() : nullptr;
        if (p && preset) p->ChangeRadio(preset);
        Frame();
        Frame(); // the cells' start hooks their buttons
        return p;
    }
    // The item cells shown by each row, in order.
    std::vector<std::vector<int>> Shown() {
        std::vector<std::vector<int>> rows;
        // Bars are numbered without gaps, so the first missing one ends the list. Hidden cells are
        // skipped, which makes a last row with one item come back as one id.
        for (int i = 0;; ++i) {
            auto* bar = Part<ZhenYingZhanShopItemBar>(W("scroller/Content/bar" + std::to_string(i)));
            if (!bar) return rows;
            EXPECT_EQ(bar->txtTitle->text(), "杂货");
            std::vector<int>& ids = rows.emplace_back();
            for (const auto& c : bar->cells)
                if (c && c->gameObject()->activeSelf()) ids.push_back(c->staticShopVo->recordId);
        }
    }
    // Gives null when either the object or the component is missing, so Shown can use it to find
    // the end of the list.
    template <class T>
    T* Part(const std::string& path) {
        plat::GameObject* go = driver.Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Reads through the pointer without a check, so the shop must be open.
    std::string Backdrop() { return Part<plat::UISprite>(W("zhedangObj"))->spriteName(); }

    std::vector<Report> reports;
};

// Nine ids make rows of 4, 4 and 1 with 9009 still in front, as the server's order is kept and not
// sorted. Exactly four ids must not add an empty second row. An id without a table row leaves no
// gap: 9002 moves up next to 9001.
TEST_F(CampWarShopTest, AStockFillsRowsOfFourInListOrder) {
    struct Case {
        std::vector<int> regular;
        std::vector<std::vector<int>> rows;
    };
    const Case cases[] = {
        {{9009, 9001, 9002, 9003, 9004, 9005, 9006, 9007, 9008}, {{9009, 9001, 9002, 9003}, {9004, 9005, 9006, 9007}, {9008}}},
        {{9001, 9002, 9003, 9004}, {{9001, 9002, 9003, 9004}}},
        {{9001, 7777, 9002}, {{9001, 9002}}}, // no table row: left out, logged
    };
    ZhenYingZhanShopPanel* p = OpenShop(ZhenYingZhanShopPanel::P_ZYUnlimitedRes);
    ASSERT_TRUE(p);
    // The panel stays open throughout, so going from three rows to one also proves that old rows
    // are removed.
    for (const Case& c : cases) {
        Stock({8001}, c.regular);
        Frame();
        EXPECT_EQ(Shown(), c.rows) << c.regular.size() << " ids";
    }
}

// Both stocks are filled, so showing the 9000s proves that the preset tab was taken. The number on
// the refresh button is the price from the message, and tab7 is the regular tab, tab8 the limited
// one.
TEST_F(CampWarShopTest, ThePresetRegularTabOpensOnTheRegularStock) {
    Stock({8001, 8002}, {9001, 9002, 9003});
    ZhenYingZhanShopPanel* p = OpenShop(ZhenYingZhanShopPanel::P_ZYUnlimitedRes);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->nowType, ZhenYingZhanShopPanel::P_ZYUnlimitedRes);
    EXPECT_EQ(Shown(), (std::vector<std::vector<int>>{{9001, 9002, 9003}}));
    EXPECT_EQ(Backdrop(), "zhenyingshangdian01");
    EXPECT_EQ(Text(W("btnShuaXin/txtRmb")), "20");
    EXPECT_TRUE(Active(W("selectGroup/tab7/select")));
    EXPECT_FALSE(Active(W("selectGroup/tab8/select")));
}

TEST_F(CampWarShopTest, TheLimitedTabHasNoRefresh) {
    Stock({8001, 8002}, {9001});
    ZhenYingZhanShopPanel* p = OpenShop();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->nowType, ZhenYingZhanShopPanel::P_ZYLimitedRes);
    EXPECT_EQ(Shown(), (std::vector<std::vector<int>>{{8001, 8002}}));
    EXPECT_EQ(Backdrop(), "zhenyingshangdian");
    EXPECT_FALSE(Active(W("btnShuaXin")));
    EXPECT_FALSE(Active(W("btnShuaXin/txtRmb")));
    p->BtnClick(p->btnShuaXin.Get()); // hidden, but a press reaching it still does nothing
    EXPECT_TRUE(ui->confirms.empty());
    EXPECT_TRUE(Sent(32).empty());

    // the tabs switch both ways, the refresh coming and going with the regular stock
    Click(Find(W("selectGroup/tab7")));
    EXPECT_EQ(Shown(), (std::vector<std::vector<int>>{{9001}}));
    EXPECT_TRUE(Active(W("btnShuaXin/txtRmb")));
    Click(Find(W("selectGroup/tab8")));
    EXPECT_EQ(Shown(), (std::vector<std::vector<int>>{{8001, 8002}}));
    EXPECT_FALSE(Active(W("btnShuaXin")));
}

TEST_F(CampWarShopTest, ARefreshNeedsTheDiamondsAndReportsOnlyWhenTaken) {
    struct Case {
        int32_t rmb;
        bool asks;
    };
    ZhenYingZhanShopPanel* p = OpenShop(ZhenYingZhanShopPanel::P_ZYUnlimitedRes);
    ASSERT_TRUE(p);
    Stock({}, {9001});
    // The price is 20, so 19 diamonds bring only the tip and exactly 20 are enough for the
    // question.
    for (const Case& c : {Case{19, false}, Case{20, true}}) {
        game().dataPool->roleVo.rmb = c.rmb;
        ui->confirms.clear();
        ui->tips.clear();
        Click(Find(W("btnShuaXin")));
        EXPECT_EQ(ui->confirms.size(), c.asks ? 1u : 0u) << c.rmb;
        EXPECT_EQ(LastTip(), c.asks ? "" : "钻石不足") << c.rmb;
    }
    // Being asked is not yet agreeing: the request goes out only after OK.
    EXPECT_TRUE(Sent(32).empty());
    EXPECT_EQ(ui->confirms[0].text, "是否花费20钻石刷新");
    ui->PressOK();
    ASSERT_EQ(Sent(32).size(), 1u);
    EXPECT_EQ(Sent(32)[0]["operate"], 8);
    EXPECT_TRUE(reports.empty()) << "nothing reported before the server takes it";
    // The balance is lowered first because the report reads it when the new stock arrives. The
    // amount is the price agreed to, 20, although the same message already brings the next price
    // of 40.
    game().dataPool->roleVo.rmb = 0;
    Stock({}, {9010}, {{"zyShuaXin", 40}});
    EXPECT_EQ(reports, (std::vector<Report>{{"阵营商店刷新", "3", -20, 0}}));
    EXPECT_EQ(Shown(), (std::vector<std::vector<int>>{{9010}}));
    EXPECT_EQ(Text(W("btnShuaXin/txtRmb")), "40");

    // a refused refresh reports nothing
    game().dataPool->roleVo.rmb = 100;
    Click(Find(W("btnShuaXin")));
    ui->PressOK();
    // The refusal names request 32 and ends the pending refresh, so the stock that follows is
    // taken as an ordinary update and the count of reports stays at 1.
    Receive(json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 0}, {"b", 0}, {"c", ""}, {"d", 32}});
    Stock({}, {9010});
    EXPECT_EQ(reports.size(), 1u);
}

// The coins come from the role and not from the shop state, so they show before any stock is
// known. The later message carries no stock lists: row 8001 must vanish while the label still
// moves on to 120.
TEST_F(CampWarShopTest, AnEmptyStockStillShowsTheCoins) {
    ZhenYingZhanShopPanel* p = OpenShop();
    ASSERT_TRUE(p);
    EXPECT_EQ(Text(W("coins/txtNowZhenYing")), "350") << "before any shop state";
    Stock({8001}, {});
    game().dataPool->roleVo.zhengying = 120;
    Receive(json{{"pd", ShopDataVo::kPd}});
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(p->scroller->GetChildNum(), 0);
    EXPECT_EQ(Text(W("coins/txtNowZhenYing")), "120");
}

// Each row costs 30 and can be bought twice. 30 coins light the dot and 29 do not. The bought list
// repeats an id once per purchase, so two entries use a row up, and a single 9002 leaves one to
// buy.
TEST_F(CampWarShopTest, TheShopDotOnTheLastDayFollowsTheStockAndPurchases) {
    game().dataPool->roleVo.level = 61;
    Now(kStart + 8 * kDay - 3600000);
    Receive(War(9));
    Receive(json{{"pd", ZhenYingModel::kPdBiWu}, {"operate", 1}, {"day", 9}, {"biwuList", json::array()}}); // the dot counts the bouts' day
    struct Case {
        const char* what;
        std::vector<int> limited, regular, bought;
        int32_t coins;
        bool dot;
    };
    const Case cases[] = {
        {"a row to buy", {}, {9001}, {}, 30, true},
        {"too few coins", {}, {9001}, {}, 29, false},
        {"bought out", {9002}, {9001}, {9001, 9001, 9002, 9002}, 350, false},
        {"one limited left", {9002}, {9001}, {9001, 9001, 9002}, 350, true},
        {"no camp stock", {}, {}, {}, 350, false},
    };
    for (const Case& c : cases) {
        game().dataPool->roleVo.zhengying = c.coins;
        Stock(c.limited, c.regular, {{"hadBuys", c.bought}});
        EXPECT_EQ(RedPointTool::ZhenYingZhan(), c.dot) << c.what;
    }
}

} // namespace
