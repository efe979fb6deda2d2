/*
 * Drives the wax lottery and its reward screen through taps and fake server answers, and checks
 * what they show and which requests go out. Server data enters as boards, which hold the slots and
 * their remaining prizes, and as results, which name a drawn slot or a batch of prizes. Outgoing
 * draws and resets are read back from the log of sent 263 requests, which keeps growing until a
 * test clears it. Coins are written straight into the role data, so each threshold can be tried
 * one coin below and exactly on it.
 */
#include <gtest/gtest.h>

#include "WaxMuseumFixture.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "core/localStorage.h"
#include "herocraft/waxmuseum/LaXiangChouJiangCell.h"
#include "herocraft/waxmuseum/LaXiangChouJiangPanel.h"
#include "herocraft/waxmuseum/LaXiangGetRewardPanel.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "startup/config/StaticItemPool.h"
#include "startup/config/StaticLaXiangPool.h"
#include "ui/rewards/DropItem.h"

namespace {

using nlohmann::json;
constexpr const char* kLottery = "UIRoot/Center/LaXiangChouJiangPanel/Window/";

class WaxLotteryTest : public WaxMuseumTest {
protected:
    // The colours 4, 6 and 5 differ on purpose: they decide the grade letter on a slot and which
    // reward row comes first. Server id 7 and login name p1 together give the prefix "7p1" of the
    // stored checkbox key.
    WaxLotteryTest() {
        AddFigure(301, 4); // item 4000036
        AddFigure(302, 6); // item 4000037
        AddFigure(303, 5); // item 4000038
        game().loginName = "p1";
        game().serverVo.serverId = 7;
    }
    // Each reward reads type|id|count, so "5|4000037|1" is one copy of item 4000037 and "30|0|200"
    // is 200 of a currency. Only slot 3's remaining count varies; its maximum stays 3, so Board(0)
    // shows "0/3" there.
    static json Board(int itemNum3 = 1) {
        return {{"pd", LaXiangModel::kPd},
                {"choujiangs",
                 {{{"pos", 1}, {"reward", "1|0|5000"}, {"itemNum", 1}, {"maxNum", 1}},
                  {{"pos", 2}, {"reward", "5|4000037|1"}, {"itemNum", 2}, {"maxNum", 2}},
                  {{"pos", 3}, {"reward", "30|0|200"}, {"itemNum", itemNum3}, {"maxNum", 3}}}}};
    }
    // Type 1 is a success and 0 a refusal. param1 is a slot number counted from 1, or -1 for a
    // batch of prizes; param2 joins the prizes with '#'. The request number says which request is
    // being answered.
    static json Result(int type, int param1, const std::string& param2, int request = 263) {
        return {{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", type}, {"b", param1}, {"c", param2}, {"d", request}};
    }
    LaXiangChouJiangPanel* OpenLottery() {
        auto* p = Open<LaXiangChouJiangPanel>(PANEL_ID::LaXiangChouJiangPanel);
        Step();
        return p;
    }
    void Coins(int n) { game().dataPool->roleVo.laxiangbi = n; }
    LaXiangGetRewardPanel* RewardPanel() {
        // Gives null while the panel is not open, so callers assert the pointer before using it.
        plat::GameObject* go = ui->GetPanelById(PANEL_ID::LaXiangGetRewardPanel);
        return go ? go->GetComponent<LaXiangGetRewardPanel>() : nullptr;
    }
    // The reward panel on a result, started with continuous drawing on or off.
    LaXiangGetRewardPanel* OpenRewards(const std::string& prizes, bool continuous) {
        // The result has to arrive before the panel is created, because the panel builds its rows
        // from the prizes received last.
        Receive(Result(1, -1, prizes));
        plat::GameObject* go = ui->Create(PANEL_ID::LaXiangGetRewardPanel);
        auto* p = go ? go->GetComponent<LaXiangGetRewardPanel>() : nullptr;
        // Set between creation and the first step: the panel reads the flag when it starts, and a
        // later change would miss the decision whether to count down.
        if (p) p->IsCheckLaXiangChouJiangPanel = continuous;
        Step();
        return p;
    }
};

TEST_F(WaxLotteryTest, DrawAndResetAskOnlyWithEnoughCoins) {
    Receive(Board());
    ASSERT_TRUE(OpenLottery());
    // A draw costs 500, and the balance is checked before the question: 499 gives only the tip,
    // 500 gives the confirmation.
    Coins(499);
    Click(std::string(kLottery) + "btnOne");
    EXPECT_EQ(ui->tips.back(), "蜡像币不足");
    EXPECT_TRUE(ui->confirms.empty());
    Coins(500);
    Click(std::string(kLottery) + "btnOne");
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "是否抽取当前剩余的所有藏品？");
    ui->PressOK();
    ASSERT_EQ(Sent(263).size(), 1u);
    EXPECT_EQ(Sent(263)[0]["operate"], 5);
    // Without this the draw just sent would still be in the log and the check that the refused
    // reset sends nothing would fail.
    session().ClearRequests();
    // The reset's threshold is checked after its question.
    Coins(3999);
    Click(std::string(kLottery) + "btnReset");
    EXPECT_EQ(ui->confirms.back().text, "是否花费4000蜡像币重置？");
    ui->PressOK();
    EXPECT_EQ(ui->tips.back(), "蜡像币不足");
    EXPECT_TRUE(Sent(263).empty());
    Coins(4000);
    Click(std::string(kLottery) + "btnReset");
    ui->PressOK();
    ASSERT_EQ(Sent(263).size(), 1u);
    EXPECT_EQ(Sent(263)[0]["operate"], 4);
}

TEST_F(WaxLotteryTest, ContinuousDrawingNeedsARebirthWhateverIsStored) {
    // The upper-case value must still be read as true, although the panel itself writes "False" in
    // mixed case.
    localStorage::setItem("7p1IsCheckLaXiangChouJiangPanel", "TRUE");
    auto* p = OpenLottery();
    ASSERT_TRUE(p);
    EXPECT_FALSE(Active(std::string(kLottery) + "lianXuContainer"));
    EXPECT_FALSE(p->IsCheckLaXiangChouJiangPanel);
    // The panel is closed and opened again after the rebirth, since the checkbox and its container
    // are set up on opening.
    ui->Destroy(PANEL_ID::LaXiangChouJiangPanel);
    Step();
    SetZhuanShen(1);
    p = OpenLottery();
    ASSERT_TRUE(p);
    EXPECT_TRUE(Active(std::string(kLottery) + "lianXuContainer"));
    EXPECT_TRUE(p->IsCheckLaXiangChouJiangPanel);
    Coins(600);
    Click(std::string(kLottery) + "btnOne");
    EXPECT_EQ(ui->confirms.back().text, "是否开始连续抽取藏品？");
    // Unticking stores the choice at once.
    Click(std::string(kLottery) + "lianXuContainer/selfCheckBox");
    EXPECT_FALSE(p->IsCheckLaXiangChouJiangPanel);
    EXPECT_EQ(localStorage::getItem("7p1IsCheckLaXiangChouJiangPanel"), "False");
}

TEST_F(WaxLotteryTest, ASinglePrizeShowsAFigureOrAnIconAndItsSlotDarkensOnDismiss) {
    Receive(Board());
    auto* p = OpenLottery();
    ASSERT_TRUE(p);
    // Cells are indexed from 0 and slots from 1, so slot 2 is cells[1]. Its figure has colour 6,
    // which gives the letter "sss"; slot 1 holds currency and has no letter.
    LaXiangChouJiangCell* slot2 = p->cells[1].Get();
    EXPECT_EQ(slot2->txtNum->text(), "2/2");
    EXPECT_TRUE(slot2->imgColor->gameObject()->activeSelf());
    EXPECT_EQ(slot2->imgColor->spriteName(), "sss");
    EXPECT_FALSE(p->cells[0]->imgColor->gameObject()->activeSelf());
    EXPECT_FALSE(p->cells[5]->gameObject()->activeSelf()); // more cells than slots
    // A refusal naming a slot shows nothing.
    Receive(Result(0, 2, "5|4000037|1"));
    EXPECT_FALSE(Active(std::string(kLottery) + "groupYiJiHuo"));
    // The answer carries two prizes but names slot 2, so it still shows the single-prize overlay,
    // with the figure and not the icon.
    Receive(Result(1, 2, "5|4000037|1#1|0|5"));
    EXPECT_TRUE(Active(std::string(kLottery) + "groupYiJiHuo"));
    EXPECT_TRUE(p->imgHero->gameObject()->activeSelf());
    EXPECT_FALSE(p->dropIcon->gameObject()->activeSelf());
    Receive(Result(1, 3, "30|0|200"));
    EXPECT_FALSE(p->imgHero->gameObject()->activeSelf());
    EXPECT_TRUE(p->dropIcon->gameObject()->activeSelf());
    EXPECT_EQ(p->dropIcon->drop, "30|0|200");
    // The board's answer changes only the coins until the overlay goes.
    Receive(Board(0));
    EXPECT_EQ(p->cells[2]->txtNum->text(), "1/3");
    // Dismissing the overlay applies the board held back so far: slot 3 goes from "1/3" to "0/3".
    Click(std::string(kLottery) + "groupYiJiHuo");
    EXPECT_EQ(p->cells[2]->txtNum->text(), "0/3");
    EXPECT_EQ(p->cells[2]->dropItem->icon->color(), plat::Color::Black());
    Receive(Result(1, 3, "30|0|200"));
    // Two copies remain this time, yet the icon is black after the dismissal, so the darkening
    // does not wait for the count to reach 0.
    Receive(Board(2));
    Click(std::string(kLottery) + "groupYiJiHuo");
    EXPECT_EQ(p->cells[2]->txtNum->text(), "2/3");
    EXPECT_EQ(p->cells[2]->dropItem->icon->color(), plat::Color::Black());
}

// The board grades one id more than the figure items; the overlay takes that id as an item.
TEST_F(WaxLotteryTest, TheGradeLetterReachesTheIdJustPastTheFigureItems) {
    // The sum is 4100000. The slot still gives it a grade letter, while the overlay shows it with
    // the item icon instead of the hero picture.
    const int32_t past = 4000036 + 99964;
    StaticLaXiangVo& edge = AddFigure(304, 5);
    edge.itemId = past;
    // The item row must carry the same id as the figure row. back() is the row AddFigure has just
    // appended, so this has to run before another figure is added.
    tables.staticItemPool->datapool.back().recordId = past;
    const std::string reward = "5|" + std::to_string(past) + "|1";
    Receive(json{{"pd", LaXiangModel::kPd}, {"choujiangs", {{{"pos", 1}, {"reward", reward}, {"itemNum", 1}, {"maxNum", 1}}}}});
    auto* p = OpenLottery();
    ASSERT_TRUE(p);
    LaXiangChouJiangCell* cell = p->cells[0].Get();
    ASSERT_EQ(cell->dropItem->itemId, past);
    EXPECT_TRUE(cell->imgColor->gameObject()->activeSelf());
    EXPECT_EQ(cell->imgColor->spriteName(), "ss");
    Receive(Result(1, 1, reward));
    EXPECT_FALSE(p->imgHero->gameObject()->activeSelf());
    EXPECT_TRUE(p->dropIcon->gameObject()->activeSelf());
}

TEST_F(WaxLotteryTest, SeveralPrizesOpenTheRewardPanelWithTheDrawCount) {
    Receive(Board());
    ASSERT_TRUE(OpenLottery());
    // Nine entries, but 4000036 comes three times and is merged, which leaves seven different
    // prizes. At four to a row they need two rows.
    Receive(Result(1, -1, "5|4000036|1#5|4000038|1#5|4000036|1#5|1|1#5|4000036|1#5|2|1#5|3|1#5|4|1#5|5|1"));
    LaXiangGetRewardPanel* r = RewardPanel();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->rewardNum, 7);
    EXPECT_EQ(r->bars.size(), 2u);
    // The height is read twice because the first step adds 40: two rows give 645 on creation and
    // 685 afterwards.
    EXPECT_EQ(r->imgZhanDouShengLi->height(), 645);
    EXPECT_EQ(r->txtLaXiangNum->text(), "本次共抽取7次");
    Step();
    EXPECT_EQ(r->imgZhanDouShengLi->height(), 685);
    EXPECT_FALSE(r->btnStop->activeSelf());
    EXPECT_TRUE(r->btnSure->activeSelf());
}

TEST_F(WaxLotteryTest, ADrawOfEveryPrizeRedrawsOnTheResultAndOnTheEmptiedBoard) {
    auto counts = [&] {
        std::vector<std::string> shown;
        for (int i = 0; i < 3; ++i) shown.push_back(Text(std::string(kLottery) + "cells/c" + std::to_string(i) + "/txtNum"));
        return shown;
    };
    // Starts from the standard board and replaces only the remaining counts, so the rewards and
    // the maxima 1, 2 and 3 stay the same.
    auto board = [](int n1, int n2, int n3) {
        json b = Board();
        b["choujiangs"][0]["itemNum"] = n1;
        b["choujiangs"][1]["itemNum"] = n2;
        b["choujiangs"][2]["itemNum"] = n3;
        return b;
    };
    Receive(board(1, 2, 3));
    ASSERT_TRUE(OpenLottery());
    // This board is kept though not drawn: slot 2 still reads "2/2" here and turns to "1/2" only
    // when the result below arrives.
    Receive(board(1, 1, 3));
    EXPECT_EQ(counts(), (std::vector<std::string>{"1/1", "2/2", "3/3"})) << "between draws only the coins change";
    Receive(Result(1, -1, "1|0|5000#5|4000037|1"));
    EXPECT_EQ(counts(), (std::vector<std::string>{"1/1", "1/2", "3/3"}));
    // The first board after a batch result is drawn as well. That uses up the permission, so the
    // board after it leaves slot 3 at "0/3".
    Receive(board(0, 0, 0));
    EXPECT_EQ(counts(), (std::vector<std::string>{"0/1", "0/2", "0/3"}));
    Receive(board(0, 0, 1));
    EXPECT_EQ(counts(), (std::vector<std::string>{"0/1", "0/2", "0/3"})) << "the redraw is spent";
}

TEST_F(WaxLotteryTest, RewardRowsMergeCurrenciesAndPutTheBestFigureFirst) {
    // Both prizes are of type 1 and differ only in id. They merge into one entry with the id -1
    // and the sum 100 + 50 = 150.
    LaXiangGetRewardPanel* r = OpenRewards("1|11|100#1|12|50", false);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->rewardNum, 1);
    EXPECT_EQ(r->bars[0]->items[0]->drop, "1|-1|150");
    ui->Destroy(PANEL_ID::LaXiangGetRewardPanel);
    Step();
    // Row 1 holds the colour-6 figure (4000037): it trades places with row 0.
    r = OpenRewards("5|1|1#5|2|1#5|3|1#5|4|1#5|4000037|1", false);
    ASSERT_EQ(r->bars.size(), 2u);
    // The rows swap positions, not places in the list: bars[0] moves down to -105 and bars[1] up
    // to 0.
    EXPECT_FLOAT_EQ(r->bars[0]->gameObject()->localPosition().y, -105);
    EXPECT_FLOAT_EQ(r->bars[1]->gameObject()->localPosition().y, 0);
    ui->Destroy(PANEL_ID::LaXiangGetRewardPanel);
    Step();
    // The same prizes with the figure first: it already sits in row 0, so nothing is swapped.
    r = OpenRewards("5|4000037|1#5|1|1#5|2|1#5|3|1#5|4|1", false);
    EXPECT_FLOAT_EQ(r->bars[1]->gameObject()->localPosition().y, -105);
    ui->Destroy(PANEL_ID::LaXiangGetRewardPanel);
    Step();
    r = OpenRewards("", false);
    EXPECT_TRUE(r->bars.empty());
    // No prizes means no rows: the base height of 535 plus the 40 added on the first step.
    EXPECT_EQ(r->imgZhanDouShengLi->height(), 535 + 40);
}

TEST_F(WaxLotteryTest, ContinuousDrawingCountsDownThenDrawsOnce) {
    // Exactly the price of one draw, the lowest balance that starts the countdown.
    Coins(500);
    LaXiangGetRewardPanel* r = OpenRewards("5|1|1#5|2|1", true);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->isDaoJiShi);
    EXPECT_TRUE(r->btnStop->activeSelf());
    // At 1.5 seconds the text says 2 and nothing has been asked yet; the next advance reaches 3.1
    // seconds, past the end of the countdown.
    AdvanceTime(1.5);
    EXPECT_EQ(r->txtChouQu->text(), "2秒后进行下次抽取");
    AdvanceTime(1.6);
    ASSERT_EQ(Sent(263).size(), 1u);
    EXPECT_EQ(Sent(263)[0]["operate"], 5);
    Step();
    EXPECT_FALSE(IsOpen(PANEL_ID::LaXiangGetRewardPanel));
    session().ClearRequests();
    // Drawing at once cancels the pending draw.
    r = OpenRewards("5|1|1#5|2|1", true);
    Click("UIRoot/Center/LaXiangGetRewardPanel/Window/groupBtm/BtnChouQu");
    // Waits longer than a whole countdown, so a pending draw that survived the tap would show up
    // as a second request.
    AdvanceTime(4);
    EXPECT_EQ(Sent(263).size(), 1u);
    session().ClearRequests();
    // One coin short when the panel starts: no countdown begins, and the confirm button shows with
    // the reason.
    Coins(499);
    r = OpenRewards("5|1|1#5|2|1", true);
    EXPECT_FALSE(r->isDaoJiShi);
    EXPECT_EQ(r->txtChouQu->text(), "蜡像币不足,自动抽取已停止");
    EXPECT_TRUE(r->btnSure->activeSelf());
    AdvanceTime(4);
    EXPECT_TRUE(Sent(263).empty());
}

TEST_F(WaxLotteryTest, CoinsFallingShortDuringTheCountDownStopTheChain) {
    Coins(800);
    LaXiangGetRewardPanel* r = OpenRewards("5|1|1#5|2|1", true);
    ASSERT_TRUE(r);
    // The balance drops after the countdown has started with enough coins. It is checked again at
    // the end, so no draw is sent and the panel stays open.
    Coins(300);
    AdvanceTime(3.5);
    EXPECT_TRUE(Sent(263).empty());
    EXPECT_EQ(r->txtChouQu->text(), "蜡像币不足,自动抽取已停止");
    EXPECT_TRUE(r->btnSure->activeSelf());
    EXPECT_TRUE(IsOpen(PANEL_ID::LaXiangGetRewardPanel));
}

} // namespace
