/*
 * Drives the quiz's exchange flow as a player would: a click on a target opens the count dialog,
 * its OK button sends packet 265, and a later pd 1094 confirms the purchase. The fixture seeds
 * gold and a bag, and each test delivers the server state before it opens the panel. The requests,
 * tips and open panels recorded by the scene are then compared with the expected ones.
 */
#include <gtest/gtest.h>

#include "QuizFixture.h"
#include "core/DataPool.h"
#include "core/OwnedService.h"
#include "core/UIDataModel.h"
#include "hub/bag/PackageModel.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/UILabel.h"
#include "social/quiz/BuyDaTiTimePanel.h"
#include "social/quiz/DaTiModel.h"
#include "social/quiz/DaTiPanel.h"
#include "social/quiz/YaoCaoChoosePanel.h"
#include "startup/config/StaticDaTiPool.h"
#include "ui/rewards/DropItem.h"
#include "ui/text/AITool.h"

namespace {

using json = nlohmann::json;

class QuizExchangeTest : public QuizTest {
protected:
    QuizExchangeTest() {
        DataPool& pool = *game().dataPool;
        pool.packageModel = MakeOwnedService<PackageModel>();
        pool.roleVo.gold = 1000;
    }
    // The state goes in before the panel opens, and the request log is emptied in between, so a
    // later Sent(265) counts what the panel sends from its opening on.
    DaTiPanel* OpenQuiz(const json& state = State()) {
        Receive(state);
        session().ClearRequests();
        return Open<DaTiPanel>(PANEL_ID::DaTiPanel);
    }
    BuyDaTiTimePanel* Dialog() {
        plat::GameObject* go = ui->GetPanelById(PANEL_ID::BuyDaTiTimePanel);
        return go ? go->GetComponent<BuyDaTiTimePanel>() : nullptr;
    }
    void Herbs(int32_t item, int32_t num) {
        auto vo = std::make_shared<PackageVo>();
        // The index is the list size plus one, so entries appended here get 1, 2, 3 and stay
        // distinct. No event is raised, so herbs are added before the panel opens.
        vo->index = int32_t(game().dataPool->packageModel->items.size()) + 1, vo->recordId = item, vo->num = num;
        game().dataPool->packageModel->items.push_back(vo);
    }
};

TEST_F(QuizExchangeTest, CountDialogStaysWithinWhatThePlayerCanPay) {
    DaTiPanel* p = OpenQuiz(State({{"buyTimes", 8}}));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->txtJinBi->text(), "1000");
    EXPECT_TRUE(p->enoughGold);
    Click(p->groupDrops[0].Get());
    BuyDaTiTimePanel* d = Dialog();
    ASSERT_TRUE(d);
    // Eight of 10 exchanges are used, which leaves 2, while 1000 gold at 100 each would pay for
    // 10. The smaller figure wins, and the text prices it at 2 * 100 = 200.
    EXPECT_EQ(d->nowTime, 2) << "two exchanges left, ten affordable";
    EXPECT_EQ(d->txtDesc->text(), "是否花费200金币兑换2次答题次数");
    for (const char* step : {"imgAdd", "imgAdd", "imgMin", "imgSmall"}) {
        plat::GameObject* btn = step == std::string("imgAdd") ? d->imgAdd.Get() : step == std::string("imgMin") ? d->imgMin.Get() : d->imgSmall.Get();
        d->BtnClick(btn);
        EXPECT_GE(d->nowTime, 1) << step;
        EXPECT_LE(d->nowTime, 2) << step;
    }
    d->BtnClick(d->imgMax.Get());
    EXPECT_EQ(d->txtNum->text(), "2");
    d->BtnClick(d->btnOK.Get());
    Frame();
    const auto sent = Sent(265);
    ASSERT_EQ(sent.size(), 2u);
    // One message goes out per exchange, so a count of 2 gives two of them. keyTime, key and pIn
    // are copied from the message under test, which leaves their values unchecked.
    for (const auto& s : sent) EXPECT_EQ(s, (json{{"pktId", 265}, {"keyTime", s["keyTime"]}, {"key", s["key"]}, {"pIn", s["pIn"]},
                                               {"operate", 1}, {"id", 1}, {"itemId", 0}}));
    EXPECT_NE(LastTip(), "兑换成功！") << "success waits for the server";

    session().ClearRequests();
    Click(p->groupDrops[0].Get());
    EXPECT_TRUE(Sent(265).empty());
    EXPECT_FALSE(IsOpen(PANEL_ID::BuyDaTiTimePanel)) << "the targets wait for the server";
    EXPECT_FALSE(p->groupDrops[0]->GetComponent<plat::BoxCollider>()->enabled());

    // The state message, not the click on OK, brings the success tip and makes the targets answer
    // again. With 10 of 10 used, the next click gets as far as the refusal.
    Receive(State({{"buyTimes", 10}}));
    EXPECT_EQ(LastTip(), "兑换成功！");
    Click(p->groupDrops[0].Get());
    EXPECT_EQ(LastTip(), "兑换次数不足");
}

TEST_F(QuizExchangeTest, RefusalsInOrder) {
    struct Case {
        const char* what;
        int target;
        int64_t gold;
        int buyTimes;
        const char* tip; // "" : no tip and no dialog
    };
    // The first row has 0 gold as well as 10 used exchanges, so its tip proves that the count is
    // checked before the price. 99 gold is one short of the price of 100, and the last two rows
    // have gold enough to rule it out as the reason.
    const std::vector<Case> cases = {
        {"no exchanges left comes first", 0, 0, 10, "兑换次数不足"},
        {"short of gold", 0, 99, 0, "金币不足"},
        {"no herb in the bag", 4, 1000, 0, "药草不足"},
        {"short of endless coins", 1, 1000, 0, "无尽币不足"},
    };
    for (const Case& c : cases) {
        game().dataPool->roleVo.gold = c.gold;
        DaTiPanel* p = OpenQuiz(State({{"buyTimes", c.buyTimes}}));
        ASSERT_TRUE(p) << c.what;
        Click(p->groupDrops[size_t(c.target)].Get());
        EXPECT_EQ(LastTip(), c.tip) << c.what;
        EXPECT_FALSE(IsOpen(PANEL_ID::BuyDaTiTimePanel)) << c.what;
        EXPECT_TRUE(Sent(265).empty()) << c.what;
        // Without this the next row could pass on the tip of the row before.
        ui->tips.clear();
    }
    DaTiPanel* p = OpenQuiz();
    EXPECT_EQ(p->drops[4]->txtNum->color(), AITool::GetRareColor(6)) << "a herb the bag lacks reads as short";
    settings().goldNum = 0;
    game().dataPool->roleVo.gold = 10;
    // Price and gold changed under an open panel, so it has to work out its targets again. 10 gold
    // covers a price of 0, so a shortage is not what stops the dialog.
    p->RefreshExchange();
    Click(p->groupDrops[0].Get());
    EXPECT_FALSE(IsOpen(PANEL_ID::BuyDaTiTimePanel)) << "a price of 0 opens nothing";
    EXPECT_TRUE(log.Contains("a price of 0"));
}

TEST_F(QuizExchangeTest, ChosenHerbIsPaidAndNamed) {
    Herbs(4000019, 12);
    DaTiPanel* p = OpenQuiz();
    ASSERT_TRUE(p);
    Click(p->btnExchange.Get());
    plat::GameObject* go = ui->GetPanelById(PANEL_ID::YaoCaoChoosePanel);
    auto* choice = go ? go->GetComponent<YaoCaoChoosePanel>() : nullptr;
    ASSERT_TRUE(choice);
    Frame();
    ASSERT_EQ(choice->drops.size(), 5u);
    EXPECT_EQ(choice->drops[4]->drop, "5|4000019|12");
    EXPECT_EQ(choice->drops[0]->drop, "5|4000001|0");
    testsupport::ClickListener(choice->drops[4]->gameObject());
    AdvanceTime(1.0);
    EXPECT_FALSE(IsOpen(PANEL_ID::YaoCaoChoosePanel));
    EXPECT_EQ(game().dataPool->uiData->datiSelectYaoCao, 4000019);
    EXPECT_EQ(p->drops[4]->drop, "5|4000019|5");
    EXPECT_TRUE(p->enoughCaoyao);

    Click(p->groupDrops[4].Get());
    BuyDaTiTimePanel* d = Dialog();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->nowTime, 2) << "12 herbs at 5 each";
    EXPECT_EQ(d->txtDesc->text(), "是否花费10韧性药草兑换2次答题次数");
    // Brings the count from 2 down to 1, hence the single message below. Its id is 2 for herbs
    // against 1 for gold, and itemId carries the chosen herb where gold sends 0.
    d->BtnClick(d->imgSmall.Get());
    d->BtnClick(d->btnOK.Get());
    Frame();
    ASSERT_EQ(Sent(265).size(), 1u);
    EXPECT_EQ(Sent(265)[0]["operate"], 1);
    EXPECT_EQ(Sent(265)[0]["id"], 2);
    EXPECT_EQ(Sent(265)[0]["itemId"], 4000019);
}

} // namespace
