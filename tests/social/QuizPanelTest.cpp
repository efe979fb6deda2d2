/*
 * Follows the quiz panel through its life: opening inside the event window, starting a question,
 * answering, seeing the result and claiming score boxes. Server messages put the model into a
 * state, the panel redraws from it, and clicks turn into packet 265 with an operate code of 2 to
 * start, 3 to answer and 4 to claim. The clock in the data pool decides whether the window is
 * open, so tests that move it must put it back before they open the panel again.
 */
#include <gtest/gtest.h>

#include "QuizFixture.h"
#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "social/quiz/DaTiBox.h"
#include "social/quiz/DaTiModel.h"
#include "social/quiz/DaTiPanel.h"
#include "social/quiz/DaTiResultPanel.h"
#include "ui/rewards/DropItem.h"

namespace {

using json = nlohmann::json;

class QuizPanelTest : public QuizTest {
protected:
    DaTiPanel* OpenQuiz(const json& state = State()) {
        Receive(state);
        session().ClearRequests();
        return Open<DaTiPanel>(PANEL_ID::DaTiPanel);
    }
    static bool ColliderOn(plat::GameObject* go) {
        auto* c = go ? go->GetComponent<plat::BoxCollider>() : nullptr;
        return c && c->enabled();
    }
};

TEST_F(QuizPanelTest, OpensWithDatesAndCountsAndClosesOutsideTheWindow) {
    DaTiPanel* p = OpenQuiz(State({{"jifen", 6}, {"datiNum", 3}, {"datiTrueNum", 1}}));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->txtHuoDongTime->text(), "06/01/2023-06/07/2023");
    EXPECT_EQ(p->txtTime->text(), "5/5");
    EXPECT_EQ(p->txtJiFen->text(), "6");
    EXPECT_EQ(p->txtAll->text(), "3");
    EXPECT_EQ(p->txtRight->text(), "1");
    EXPECT_EQ(p->txtTotalTime->text(), "1分01秒");
    // The last box stands at 15 points, so 6 points fill 0.4 of the bar.
    EXPECT_FLOAT_EQ(p->imgProgress->fillAmount(), 6.f / 15.f);
    EXPECT_TRUE(p->btnStart->activeSelf());
    EXPECT_FALSE(p->groupQuestion->activeSelf());

    // The window is over when the next message comes.
    for (const int pd : {1094, 1001, 1003}) {
        Receive(State());
        ASSERT_TRUE(Open<DaTiPanel>(PANEL_ID::DaTiPanel)) << pd;
        // One millisecond past the end. pd 1094 then arrives as a full message and the other two
        // as bare events, and each of them has to close the panel.
        game().dataPool->SetServerTime(kEnd + 1);
        if (pd == 1094) Receive(State());
        else EventCenter::instance->CallEvent(pd, EventParam());
        Frame();
        EXPECT_FALSE(IsOpen(PANEL_ID::DaTiPanel)) << pd;
        // Back inside the window, or the next pass could not open the panel.
        game().dataPool->SetServerTime(kNow);
        AdvanceTime(1.0);
    }
    game().dataPool->SetServerTime(kEnd);
    EXPECT_FALSE(Open<DaTiPanel>(PANEL_ID::DaTiPanel)) << "the end itself is outside";
}

TEST_F(QuizPanelTest, StartAnswerOnceAndResult) {
    DaTiPanel* p = OpenQuiz(State({{"canDaTiTimes", 0}}));
    ASSERT_TRUE(p);
    Click(p->btnStart.Get());
    EXPECT_EQ(LastTip(), "答题次数不足");
    EXPECT_TRUE(Sent(265).empty());

    Receive(State());
    Click(p->btnStart.Get());
    ASSERT_EQ(Sent(265).size(), 1u);
    EXPECT_EQ(Sent(265)[0]["operate"], 2);
    EXPECT_EQ(Sent(265)[0]["id"], 0);
    EXPECT_EQ(Sent(265)[0]["itemId"], 0);

    // The question began 65 s before the clock's time, which the counter shows as 1分05. The
    // message also swaps the start button for the question group.
    Receive(State({{"answerStartime", kNow - 65000}, {"content", "1+1=?"}, {"answer1", "1"}, {"answer2", "2"}, {"answer3", "3"}}));
    EXPECT_TRUE(p->groupQuestion->activeSelf());
    EXPECT_FALSE(p->btnStart->activeSelf());
    EXPECT_EQ(p->txtQuestion->text(), "1+1=?");
    EXPECT_EQ(p->txtB->text(), "2");
    // Six bytes of UTF-8: one for the digit, three for 分 and two for 05. Whatever follows is left
    // unchecked.
    EXPECT_EQ(p->txtTimeCount->text().substr(0, 6), "1分05");
    session().ClearRequests();
    // B sends id 2, its repeat sends nothing, and C sends id 3: a changed answer goes out again.
    Click(p->btnB.Get());
    Click(p->btnB.Get());
    Click(p->btnC.Get());
    const auto sent = Sent(265);
    ASSERT_EQ(sent.size(), 2u) << "the same answer sends once";
    EXPECT_EQ(sent[0]["operate"], 3);
    EXPECT_EQ(sent[0]["id"], 2);
    EXPECT_EQ(sent[1]["id"], 3);
    // Answering stores the elapsed time in the data pool. The bound is a minimum because the clock
    // may have moved on since the question began.
    EXPECT_GE(game().dataPool->datiTime, 65000);

    struct Case {
        int b;
        const char* points;
        bool win;
    };
    for (const Case c : {Case{1, "3", true}, Case{2, "1", false}}) {
        // "d" is the packet being answered, 265, and "b" picks the outcome: 1 shows a win with 3
        // points, 2 a loss with 1 point.
        Receive(json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 1}, {"b", c.b}, {"c", ""}, {"d", 265}});
        Frame();
        plat::GameObject* go = ui->GetPanelById(PANEL_ID::DaTiResultPanel);
        auto* result = go ? go->GetComponent<DaTiResultPanel>() : nullptr;
        ASSERT_TRUE(result) << c.b;
        EXPECT_EQ(result->txtJiFen->text(), c.points);
        EXPECT_EQ(result->txtJiFen1->text(), c.points);
        EXPECT_EQ(result->objWin->activeSelf(), c.win);
        EXPECT_EQ(result->objLose->activeSelf(), !c.win);
        EXPECT_EQ(result->txtTime->text().substr(0, 6), "1分05");
        // Removed so that the next pass finds a panel made for its own message and not this one.
        ui->Destroy(PANEL_ID::DaTiResultPanel);
        AdvanceTime(1.0);
    }
}

TEST_F(QuizPanelTest, ScoreBoxesByState) {
    DaTiPanel* p = OpenQuiz(State({{"jifen", 7}, {"reward1", true}}));
    ASSERT_TRUE(p);
    ASSERT_EQ(p->boxes.size(), 5u);
    // With 7 points the targets 3 and 6 are met and 9 is not. The first box is also marked as
    // claimed, so the three boxes cover the three states.
    DaTiBox* claimed = p->boxes[0].Get();
    DaTiBox* reached = p->boxes[1].Get();
    DaTiBox* unreached = p->boxes[2].Get();
    EXPECT_FALSE(claimed->eft->activeSelf());
    EXPECT_TRUE(claimed->box->enabled()) << "a claimed box still answers";
    EXPECT_TRUE(reached->eft->activeSelf());
    EXPECT_TRUE(reached->box->enabled());
    EXPECT_FALSE(unreached->eft->activeSelf());
    EXPECT_FALSE(unreached->box->enabled());
    EXPECT_EQ(reached->target, 6);

    reached->BtnClick(nullptr);
    ASSERT_EQ(Sent(265).size(), 1u);
    EXPECT_EQ(Sent(265)[0]["operate"], 4);
    EXPECT_EQ(Sent(265)[0]["id"], 2);
    session().ClearRequests();
    // BtnClick is called directly, past the disabled collider, so the unreached box has to refuse
    // by itself. The claimed box goes last so that the last tip is its own.
    unreached->BtnClick(nullptr);
    claimed->BtnClick(nullptr);
    EXPECT_TRUE(Sent(265).empty());
    EXPECT_EQ(LastTip(), "奖励已领取");

    // The claim shows once the server reports reward2 as taken; from then on the box gives the tip
    // and sends nothing.
    Receive(State({{"jifen", 7}, {"reward1", true}, {"reward2", true}}));
    EXPECT_FALSE(reached->eft->activeSelf());
    reached->BtnClick(nullptr);
    EXPECT_EQ(LastTip(), "奖励已领取");
    EXPECT_TRUE(Sent(265).empty());
}

} // namespace
