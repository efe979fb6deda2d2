/*
 * Checks the chat quiz, in which the player solves sums sent by the server to be allowed to chat.
 * Each server message updates the model with the sums, the chances left and the verdict, and the
 * panel then shows a tip and stays open or closes. Going the other way, submitting asks for
 * confirmation before the typed answers are sent as numbers.
 */
#include <gtest/gtest.h>

#include "QuizFixture.h"
#include "core/DataPool.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "social/quiz/ChatDaTiModel.h"
#include "social/quiz/ChatTestPanel.h"

namespace {

using json = nlohmann::json;

// The sums stay the same in every message, 12+7 and 5-3 being the first two. Only the chances left
// and the verdict change from step to step.
json Sums(int jihui, bool ok = false) {
    return {{"pd", ChatDaTiModel::kPd}, {"a", 12}, {"b", 7}, {"c", 0}, {"d", 5}, {"e", 3}, {"f", 1},
            {"g", 9},     {"h", 9},  {"i", 0}, {"j", ok}, {"k", jihui}};
}

class ChatQuizTest : public QuizTest {
protected:
    ChatTestPanel* OpenTest(int jihui) {
        Receive(Sums(jihui));
        // Tips caused by the message itself are cleared, so the test sees only what opening the
        // panel adds.
        ui->tips.clear();
        return Open<ChatTestPanel>(PANEL_ID::ChatTestPanel);
    }
};

TEST_F(ChatQuizTest, SumsChancesAndTheServersVerdict) {
    EXPECT_EQ(game().dataPool->chatDaTiModel->jihui, 5) << "five chances before the server speaks";
    ChatTestPanel* p = OpenTest(3);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->txtQuestion1->text(), "12+7=");
    EXPECT_EQ(p->txtQuestion2->text(), "5-3=");
    EXPECT_EQ(p->txtNum->text(), "3");
    EXPECT_TRUE(ui->tips.empty());

    struct Step {
        json msg;
        const char* tip; // "" none
        bool open;
    };
    // The tip does not depend on the chances going down: the third step repeats the 2 of the
    // second and is told again that the answer is wrong. At 0 the panel closes.
    const std::vector<Step> steps = {
        {Sums(3), "", true},
        {Sums(2), "答案错误，请重新答题", true},
        {Sums(2), "答案错误，请重新答题", true},
        {Sums(0), "测试未通过！你已被禁言", false},
    };
    for (const Step& s : steps) {
        ui->tips.clear();
        Receive(s.msg);
        EXPECT_EQ(LastTip(), s.tip) << s.msg.dump();
        EXPECT_EQ(IsOpen(PANEL_ID::ChatTestPanel), s.open) << s.msg.dump();
    }
    AdvanceTime(1.0);

    ChatTestPanel* again = OpenTest(1);
    ASSERT_TRUE(again);
    Receive(Sums(0, true));
    EXPECT_EQ(LastTip(), "测试通过！获得1000钻石") << "passing wins over the chances";
    EXPECT_FALSE(IsOpen(PANEL_ID::ChatTestPanel));

    Receive(json{{"pd", ChatDaTiModel::kPd}, {"k", "x"}});
    // ok is still true from the message before, which shows that the faulty one did not reset it.
    EXPECT_TRUE(game().dataPool->chatDaTiModel->ok) << "a message of wrong types changes nothing";
}

TEST_F(ChatQuizTest, SubmitAsksThenSendsTheTypedNumbers) {
    ChatTestPanel* p = OpenTest(5);
    ASSERT_TRUE(p);
    p->answer1->SetValue("19");
    p->answer3->SetValue("abc");
    testsupport::ClickListener(p->btnSubmit.Get());
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "是否提交答案？");
    // The click only raises the question; nothing goes out until OK is pressed.
    EXPECT_TRUE(Sent(286).empty());
    ui->PressOK();
    ASSERT_EQ(Sent(286).size(), 1u);
    EXPECT_EQ(Sent(286)[0]["answer1"], 19);
    // Text that cannot be read as a number is sent as 0, so the request always has a number for
    // these answers.
    EXPECT_EQ(Sent(286)[0]["answer2"], 0) << "an empty box";
    EXPECT_EQ(Sent(286)[0]["answer3"], 0) << "not a number";
    EXPECT_EQ(p->answer1->value(), "19") << "the inputs keep their texts";
}

} // namespace
