/*
 * Plays the talent panels as a user would, clicking tabs and buttons and then checking tips,
 * confirm boxes, labels and the captured requests numbered 240. Server state enters through
 * Receive, and a test often changes it while the panel is open to see whether a gate follows.
 * Raises are paid for in the local model at once, so points and levels on screen run ahead until
 * the next talent message sets them again. Actions that cost diamonds also hold an entry in the
 * spend report until an answer arrives.
 */
#include <gtest/gtest.h>

#include "TalentFixture.h"
#include "herocraft/talent/TianFuInfoPanel.h"
#include "herocraft/talent/TianFuModel.h"
#include "herocraft/talent/TianFuPanel.h"
#include "herocraft/talent/TianFuSpendReport.h"
#include "startup/config/StaticStarUpPool.h"
#include "startup/config/StaticTianFuDianPool.h"
#include "startup/config/StaticTianFuPool.h"
#include "ui/widgets/SelectBtn.h"

namespace {

// Ends in a slash and is a plain character pointer, so callers wrap it in std::string before they
// append to it.
constexpr const char* kPanel = "UIRoot/Center/TianFuPanel/Window/";

class TalentPanelTest : public TalentTest {
protected:
    TianFuPanel* OpenTalents() { return Open<TianFuPanel>(PANEL_ID::TianFuPanel); }
    // The assertion sits in a helper, so a failed click ends only the helper; the test goes on and
    // fails at its next check.
    void Tab(int tab) { ASSERT_TRUE(driver.Click(std::string(kPanel) + "tabs/tab" + std::to_string(tab))) << driver.lastError(); }
    // Calls the object's click listener directly, whereas Tab goes through the driver.
    void Click(const std::string& path) { testsupport::ClickListener(driver.Find(path)); }
};

TEST_F(TalentPanelTest, TheUltimateTabShowsFromNineRebirthsAndOpensAtTen) {
    SetZhuanShen(8);
    OpenTalents();
    EXPECT_FALSE(driver.Find(std::string(kPanel) + "tabs/tab7")->activeSelf());
    const float step = driver.Find(std::string(kPanel) + "tabs/tab2")->localPosition().x -
                       driver.Find(std::string(kPanel) + "tabs/tab1")->localPosition().x;
    EXPECT_FLOAT_EQ(step, 92 + 10);
    // The panel is torn down and time is run before the next opening, so the tabs are built afresh
    // for the new count.
    ui->Destroy(PANEL_ID::TianFuPanel);
    Frame(1);

    SetZhuanShen(9);
    OpenTalents();
    auto* tab7 = Find<SelectBtn>(std::string(kPanel) + "tabs/tab7");
    ASSERT_TRUE(tab7 && tab7->gameObject()->activeSelf());
    // At nine rebirths the tab can be seen but not used: the click gives a tip and the panel stays
    // on its first tab.
    EXPECT_FALSE(tab7->Enable());
    Tab(7);
    EXPECT_EQ(LastTip(), "10转开放");
    EXPECT_EQ(OpenTalents()->nowType, 1);
}

TEST_F(TalentPanelTest, ResetsAskByTabAndGate) {
    // One level below the gate. Tab 5 opens its reset by role level, while tab 6, tried at the
    // end, goes by the rebirth count.
    SetLevel(99);
    OpenTalents();
    Tab(5);
    Click(std::string(kPanel) + "btnReset");
    EXPECT_EQ(LastTip(), "主角等级达到100级开放重置属性天赋");
    EXPECT_TRUE(ui->confirms.empty());

    SetLevel(100);
    Click(std::string(kPanel) + "btnReset");
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "重置属性天赋后将返还技能升级消耗的金币，消耗100钻，是否重置？");
    ui->PressOK();
    // Nothing is sent until the box is confirmed. The request made from tab 5 carries id 6, so the
    // id is not the tab number.
    ASSERT_EQ(Sent(240).size(), 1u);
    EXPECT_EQ(Sent(240)[0]["id"], 6);
    EXPECT_EQ(Sent(240)[0]["operate"], 3);
    // The spend is held from the request until the next talent message, which settles it.
    EXPECT_EQ(TianFuSpendReport::Waiting(), 1u);
    Receive(TianFu({}, 0));
    EXPECT_EQ(TianFuSpendReport::Waiting(), 0u);

    SetZhuanShen(3);
    Tab(6);
    Click(std::string(kPanel) + "btnReset");
    EXPECT_EQ(LastTip(), "4转开放重置属性天赋");
    EXPECT_EQ(ui->confirms.size(), 1u);
}

TEST_F(TalentPanelTest, PurchaseChecksCountAndDiamondsAndWaitsForTheAnswer) {
    Open<BasePanel>(PANEL_ID::TianFuBuyPanel);
    const std::string buy = "UIRoot/Center/TianFuBuyPanel/Window/btnBuy";
    // With no price rows there is nothing to buy: the label says so, and a click is refused for
    // the count before diamonds matter.
    EXPECT_EQ(Text("UIRoot/Center/TianFuBuyPanel/Window/gold/txtGold"), "无");
    Click(buy);
    EXPECT_EQ(LastTip(), "购买次数不足");

    for (int32_t n : {1, 2}) {
        StaticHeroTianFuDianVo& row = tables.staticTianFuDianPool->datapool.emplace_back();
        row.buyTimes = n;
        row.gold = 300 * n;
    }
    // One diamond short of the first row's 300.
    game().dataPool->roleVo.rmb = 299;
    Receive(TianFu({}, 0));
    Click(buy);
    EXPECT_EQ(LastTip(), "钻石不足");

    game().dataPool->roleVo.rmb = 1000;
    Click(buy);
    // The second click comes while the first is unanswered and must not buy twice.
    Click(buy);
    ASSERT_EQ(Sent(240).size(), 1u);
    EXPECT_EQ(Sent(240)[0]["operate"], 1);
    // A refusal gives the button back and drops the report; the answer shows the next price.
    Receive(R"({"pd":1004,"a":0,"b":0,"c":"","d":240})");
    EXPECT_EQ(TianFuSpendReport::Waiting(), 0u);
    Click(buy);
    EXPECT_EQ(Sent(240).size(), 2u);
    nlohmann::json answer = TianFu({}, 1);
    // One purchase is now made, so the price comes from the row for the second, 2 x 300 = 600, and
    // one of the two rows is left.
    answer["buyTime"] = 1;
    Receive(answer);
    EXPECT_EQ(Text("UIRoot/Center/TianFuBuyPanel/Window/gold/txtGold"), "600");
    EXPECT_EQ(Text("UIRoot/Center/TianFuBuyPanel/Window/times/txtTimes"), "1");
}

TEST_F(TalentPanelTest, ChainRaiseAsksForAffordableLevelsDeepestFirstOnEveryPath) {
    // 20 needs 21 and 22 at 5, and both need 23 at 5; one point a level. The chain is 21, 23,
    // 22, 23, walked from its end.
    StaticHeroTianFuVo& top = AddTalent(20, 1, "21|5#22|5");
    AddTalent(21, 1, "23|5");
    AddTalent(22, 1, "23|5");
    AddTalent(23, 1);
    AddCosts(1, 0, 5, 1);
    auto* info = Open<TianFuInfoPanel>(PANEL_ID::TianFuInfoPanel);
    ASSERT_TRUE(info);
    info->Create(&top);
    auto press = [&](const nlohmann::json& state) {
        // Old requests and tips are dropped first, so each press is judged by its own output
        // alone.
        session().ClearRequests();
        ui->tips.clear();
        Receive(state);
        Click("UIRoot/Center/TianFuInfoPanel/Window/btnLevelUp");
        return RaisedIds();
    };
    // Round brackets matter here: five copies of the id, not a list of two numbers.
    const std::vector<int32_t> five23(5, 23), five22(5, 22), five21(5, 21);
    auto join = [](std::initializer_list<std::vector<int32_t>> parts) {
        std::vector<int32_t> out;
        for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };

    // Short at the third level of 22: nothing after it goes out.
    EXPECT_EQ(press(TianFu({}, 7)), (std::vector<int32_t>{23, 23, 23, 23, 23, 22, 22}));
    // Seven points bought five levels of 23 and two of 22. A raise that gets only part of the way
    // counts as done, so no tip appears.
    EXPECT_TRUE(ui->tips.empty());
    // 23's second pass asks again and commits its cost again: 20 points leave none for 20.
    EXPECT_EQ(press(TianFu({}, 20)), join({five23, five22, five23, five21}));
    EXPECT_TRUE(ui->tips.empty());
    // One point more than before: four passes of five levels use 20, and the last point buys one
    // level of the talent itself.
    EXPECT_EQ(press(TianFu({}, 21)), join({five23, five22, five23, five21, {20}}));

    // At its top the chain's missing levels still go out before the tip.
    EXPECT_EQ(press(TianFu({{20, 5}}, 7)), (std::vector<int32_t>{23, 23, 23, 23, 23, 22, 22}));
    EXPECT_EQ(LastTip(), "已达最大技能");

    // The whole chain is already at 5, so only the talent's own next level is left to buy, and
    // there is no point for it.
    EXPECT_TRUE(press(TianFu({{20, 1}, {21, 5}, {22, 5}, {23, 5}}, 0)).empty());
    EXPECT_EQ(LastTip(), "天赋点数不足");
    // Too few points for the cost of its own level reads so at the top too.
    AddCosts(1, 5, 6, 3);
    // The level 5 row costs 3 and only 2 points are held, so the shortage is reported before the
    // maximum. The row stays in the table, so this case has to come last.
    EXPECT_TRUE(press(TianFu({{20, 5}, {21, 5}, {22, 5}, {23, 5}}, 2)).empty());
    EXPECT_EQ(LastTip(), "天赋点数不足");
}

// Opens the panel with one type 5 talent already in the table. Its cost group, 2, has no rows yet;
// each test adds the costs it needs.
class AttributeCellTest : public TalentPanelTest {
protected:
    const std::string cell = std::string(kPanel) + "TianFuShuXing/cell2/";
    void SetUp() override {
        AddTalent(100030, 5, "-1|-1", 2);
        SetZhuanShen(1);
        OpenTalents();
    }
};

TEST_F(AttributeCellTest, TenLevelRaiseStopsAtTheRoleLevelAndThePoints) {
    AddCosts(2, 0, 200, 5);
    Receive(TianFu({{100030, 147}}, 100));
    Tab(5);
    Click(cell + "btnMax");
    // 100 points would pay for twenty levels at 5 each, but the role level of 150 leaves room for
    // three of the ten.
    EXPECT_EQ(RaisedIds().size(), 3u) << "147 at role level 150";

    session().ClearRequests();
    Receive(TianFu({{100030, 100}}, 10));
    Click(cell + "btnMax");
    // Here the points are the limit: 10 at 5 a level buy two.
    EXPECT_EQ(RaisedIds().size(), 2u);
    // No answer has come yet. The model is charged and the cell shows the new level as soon as the
    // requests leave.
    EXPECT_EQ(talents().hadTianFuDianShu, 0);
    EXPECT_EQ(Text(cell + "txtLevel"), "Lv.102");
    // The bonus counts up from level 100's value (10 + 2 x 99) by 2 x 2 within a second.
    Frame(0.3);
    Frame(0.5);
    EXPECT_EQ(Text(cell + "txtAdd"), "力量+210");
    Frame(0.6);
    // The full value of level 102: 10 + 2 x 101.
    EXPECT_EQ(Text(cell + "txtAdd"), "力量+212");
    // The server kept the old level: the cell shows it again.
    Receive(TianFu({{100030, 100}}, 10));
    EXPECT_EQ(Text(cell + "txtLevel"), "Lv.100");
}

TEST_F(TalentPanelTest, UltimateTalentCapsByRebirthRowAndOffersWhatIsAffordable) {
    SetZhuanShen(10);
    for (int32_t s = 1; s <= 5; ++s) {
        StaticStarUpVo& row = tables.staticStarUpPool->datapool.emplace_back();
        row.star = s;
        row.needItem = "6|" + std::to_string(100 * s) + "#7|50";
        row.xiaoHao = 1;
        // Rows 4 and 5 ask for level 200, above the role's 150, so the button offers three levels
        // even though 10 points at 1 each would pay for more.
        row.needLevel = s <= 3 ? 10 : 200;
    }
    Receive(TianFu({}, 10));
    OpenTalents();
    Tab(7);
    const std::string view = std::string(kPanel) + "JiuJiTianFu/";
    EXPECT_EQ(Text(view + "txtLevel"), "0/150");
    EXPECT_EQ(Text(view + "btnLevelUp10/txtLevelUp10"), "升级3次");
    EXPECT_EQ(Text(view + "need10/txtNeedTianFu10"), "+3");
    Click(view + "btnLevelUp");
    Click(view + "btnLevelUp10");
    // Both clicks go out, as the first does not block the second. The single raise is operate 4
    // and the larger one operate 5, even when fewer than ten levels are on offer.
    ASSERT_EQ(Sent(240).size(), 2u);
    EXPECT_EQ(Sent(240)[0]["id"], 600001);
    EXPECT_EQ(Sent(240)[0]["operate"], 4);
    EXPECT_EQ(Sent(240)[1]["id"], 600001);
    EXPECT_EQ(Sent(240)[1]["operate"], 5);
}

} // namespace

namespace {

TEST_F(TalentPanelTest, LineUpTalentsWaitForTheFourthRebirth) {
    AddTalent(500001, 6, "-1|-1", 3);
    AddCosts(3, 0, 200, 2);
    Receive(TianFu({{500001, 10}}, 100));
    // One short of the fourth rebirth. Both buttons must refuse, although the points and the costs
    // would allow a raise.
    SetZhuanShen(3);
    OpenTalents();
    Tab(6);
    const std::string cell = std::string(kPanel) + "TianFuBuZhen/cell1/";
    Click(cell + "btnLevelUp");
    EXPECT_EQ(LastTip(), "4转开启");
    Click(cell + "btnMax");
    EXPECT_TRUE(Sent(240).empty());

    // The panel is not reopened, so the gate has to follow the new count while the panel is on
    // screen.
    SetZhuanShen(4);
    Click(cell + "btnMax");
    // Ten levels at 2 points each take 20 of the 100, which leaves the 80 checked next.
    EXPECT_EQ(RaisedIds(), std::vector<int32_t>(10, 500001));
    EXPECT_EQ(talents().hadTianFuDianShu, 80);
}

} // namespace
