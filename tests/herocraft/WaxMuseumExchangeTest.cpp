/*
 * Walks through exchanging copies of one wax figure for another: picking the figure to give up,
 * picking the target, setting the count, sending request 281 and handling its answer. Both choices
 * go through the same picker panel, which closes after a pick and hands the entry back to the
 * exchange panel. The order matters, because the target list is built from the figure chosen
 * first. The bag limits the count and the coins limit the exchange.
 */
#include <gtest/gtest.h>

#include "WaxMuseumFixture.h"
#include "core/Opcodes.h"
#include "herocraft/waxmuseum/LaXiangExchangePanel.h"
#include "herocraft/waxmuseum/LaXiangSpendReport.h"
#include "herocraft/waxmuseum/NormalSelectItemBar.h"
#include "herocraft/waxmuseum/NormalSelectItemPanel.h"
#include "hub/bag/PackageVo.h"
#include "platform/widgets/UISprite.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/rewards/DropItem.h"

namespace {

using nlohmann::json;
constexpr const char* kEx = "UIRoot/Center/LaXiangExchangePanel/Window/";

class WaxMuseumExchangeTest : public WaxMuseumTest {
protected:
    WaxMuseumExchangeTest() {
        // Three figures share colour 5 so that there are targets to choose from; 404 has colour 6
        // and must not turn up among them.
        for (int32_t id : {401, 402, 403}) AddFigure(id, 5);
        AddFigure(404, 6);
        StubPanel(1002);
    }
    LaXiangExchangePanel* OpenExchange() { return Open<LaXiangExchangePanel>(PANEL_ID::LaXiangExchangePanel); }
    std::string Path(const char* rest) { return std::string(kEx) + rest; }
    NormalSelectItemPanel* Picker() {
        plat::GameObject* go = ui->GetPanelById(PANEL_ID::NormalSelectItemPanel);
        return go ? go->GetComponent<NormalSelectItemPanel>() : nullptr;
    }
    // Picks the picker's entry in row 0 at `slot`.
    void Pick(int slot) {
        NormalSelectItemPanel* p = Picker();
        // A fatal assertion returns from this helper only, not from the test that called it; the
        // failure is still recorded.
        ASSERT_TRUE(p);
        auto* bar = dynamic_cast<NormalSelectItemBar*>(p->scroller->GetBar(0));
        ASSERT_TRUE(bar);
        // A real tap: the hit test must reach the icon, not the row under it.
        ASSERT_TRUE(driver.Click(bar->items[size_t(slot)]->gameObject()->Path()));
        Step();
    }
    // Black is the tint of a greyed button. A missing button or sprite also gives false, so a
    // wrong path fails the checks that expect grey.
    bool Grey(const char* button) {
        plat::GameObject* go = driver.Find(Path(button));
        auto* s = go ? go->GetComponent<plat::UISprite>() : nullptr;
        return s && s->color() == plat::Color::Black();
    }
};

TEST_F(WaxMuseumExchangeTest, TheTargetWaitsForTheFigureToConsumeAndNeverOffersIt) {
    Bag(ItemOf(402), 3);
    // An item that is no wax figure, there to prove that the picker filters the bag.
    Bag(20001, 5);
    ASSERT_TRUE(OpenExchange());
    Click(Path("btnResult"));
    EXPECT_EQ(LastTip(), "请先选择消耗的蜡像");
    EXPECT_FALSE(IsOpen(PANEL_ID::NormalSelectItemPanel));
    Click(Path("btnChooese"));
    Step();
    ASSERT_TRUE(Picker());
    ASSERT_EQ(Picker()->cells.size(), 1u); // wax figure items only
    Pick(0);
    EXPECT_FALSE(IsOpen(PANEL_ID::NormalSelectItemPanel));
    EXPECT_EQ(Text(Path("btnChooeseHero/have/txtHaveNum")), "3");
    EXPECT_EQ(Text(Path("btnChooeseHero/txtName0")), "英雄402");
    Click(Path("btnResult"));
    Step();
    ASSERT_TRUE(Picker());
    std::vector<int32_t> offered;
    for (const auto& e : Picker()->cells) offered.push_back(e->recordId);
    // Neither target is in the bag: the list comes from the figures of the same colour, not from
    // what the player owns. 402 is left out as the chosen one and 404 for its colour.
    EXPECT_EQ(offered, (std::vector<int32_t>{ItemOf(401), ItemOf(403)})); // same quality, not itself
    Pick(1);
    EXPECT_EQ(Text(Path("btnResultHero/txtName1")), "英雄403");
    // The filled left slot clears both sides.
    Click(Path("btnChooeseHero"));
    EXPECT_TRUE(Active(Path("btnChooese")));
    EXPECT_TRUE(Active(Path("btnResult")));
}

TEST_F(WaxMuseumExchangeTest, CountsStayBetweenOneAndTheCopiesHeldAndTheExchangeIsSent) {
    Bag(ItemOf(401), 3);
    auto* p = OpenExchange();
    ASSERT_TRUE(p);
    Click(Path("btnChooese"));
    Step();
    Pick(0);
    Click(Path("btnResult"));
    Step();
    Pick(0);
    Click(Path("count/btnMax"));
    EXPECT_EQ(Text(Path("count/txtNum")), "3");
    // The count is already at the three copies held, so another tap must change nothing.
    Click(Path("count/btnAdd"));
    EXPECT_EQ(Text(Path("count/txtNum")), "3");
    EXPECT_TRUE(Grey("count/btnAdd"));
    // Three copies at 100 coins each.
    EXPECT_EQ(Text(Path("cost/txtCost")), "300");
    Click(Path("count/btnMin"));
    EXPECT_EQ(Text(Path("count/txtNum")), "1");
    EXPECT_TRUE(Grey("count/btnMinus"));
    // Raises the count from 1 to 2, the number the request must carry.
    Click(Path("count/btnAdd"));
    Click(Path("btnExchange"));
    const auto sent = Sent(281);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["useItemId"], ItemOf(401));
    EXPECT_EQ(sent[0]["targetItemId"], ItemOf(402));
    EXPECT_EQ(sent[0]["num"], 2);
    // The spending is held back when the request goes out and leaves the queue when the matching
    // answer arrives, so the count is 0 again at the end.
    EXPECT_EQ(LaXiangSpendReport::Waiting(), 1u);
    // Another request's result changes nothing; the exchange's opens the rewards.
    Receive(json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 1}, {"b", 0}, {"c", ""}, {"d", 263}});
    EXPECT_FALSE(IsOpen(PANEL_ID::GetRewardPanel));
    // The selection must survive a foreign answer, or a lottery result would wipe a choice in
    // progress.
    EXPECT_NE(p->nowChooseItem, nullptr);
    Receive(json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 1}, {"b", 0}, {"c", "5|4000037|2"}, {"d", 281}});
    EXPECT_TRUE(IsOpen(PANEL_ID::GetRewardPanel));
    EXPECT_EQ(LastTip(), "兑换成功");
    EXPECT_EQ(p->nowChooseItem, nullptr);
    EXPECT_EQ(LaXiangSpendReport::Waiting(), 0u);
}

TEST_F(WaxMuseumExchangeTest, ExchangeRefusals) {
    Bag(ItemOf(401), 3);
    ASSERT_TRUE(OpenExchange());
    // The refusals are checked in order: first no figure to give up, then no target, then too few
    // coins. Each step below removes one obstacle to reach the next.
    Click(Path("btnExchange"));
    EXPECT_EQ(LastTip(), "请放入背包中的蜡像");
    Click(Path("btnChooese"));
    Step();
    Pick(0);
    Click(Path("btnExchange"));
    EXPECT_EQ(LastTip(), "请选择要兑换的蜡像");
    Click(Path("btnResult"));
    Step();
    Pick(0);
    // One coin less than the 100 that a single copy costs.
    SetRole(100, 0, 0, 99);
    Click(Path("btnExchange"));
    EXPECT_EQ(LastTip(), "蜡像币不足");
    EXPECT_TRUE(Sent(281).empty());
}

TEST_F(WaxMuseumExchangeTest, PickerKeepsEightRowsAndGrowsPastThem) {
    auto* picker = Open<NormalSelectItemPanel>(PANEL_ID::NormalSelectItemPanel);
    ASSERT_TRUE(picker);
    auto entry = std::make_shared<PackageVo>();
    entry->recordId = ItemOf(401);
    // A single entry fills only part of one row; the list is padded to eight rows.
    picker->Create({entry});
    EXPECT_EQ(picker->scroller->datas.size(), 8u);
    // Rows hold five entries, so eight rows take 40 and the 41st needs a ninth. The same entry may
    // be repeated, since entries are counted and not merged.
    picker->Create(std::vector<std::shared_ptr<PackageVo>>(41, entry));
    EXPECT_EQ(picker->scroller->datas.size(), 9u);
}

} // namespace
