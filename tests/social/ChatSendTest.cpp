/*
 * Checks the way from the chat input to the send request. The fixture builds a strip, and each
 * test types into it, presses send and looks at the tip, the request and what is left in the
 * input. Refusals come from the characters, the length, the waiting time, the channel or a guest
 * account. The waiting time is static and banned words sit in a table, so both are cleared after
 * each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ChatFixture.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/PlatDefine.h"
#include "core/TimeLine.h"
#include "core/UIDataModel.h"
#include "platform/widgets/UIInput.h"
#include "social/chat/BiaoQingModel.h"
#include "social/chat/ChatDescSorter.h"
#include "social/chat/ChatHooks.h"
#include "social/chat/ChatPacket.h"
#include "social/chat/ChatModel.h"
#include "social/chat/ChatPanel.h"
#include "startup/config/StaticBiaoQingPool.h"
#include "startup/config/StaticDataPool.h"
#include "ui/panels/args/VisitorLoginArgs.h"

namespace {

class ChatSend : public ChatTest {
protected:
    void SetUp() override {
        DataPool& pool = *game().dataPool;
        pool.biaoQingModel = pool.factories.biaoQingModel();
        chat = Strip();
        ASSERT_TRUE(chat);
        // Requests made while the strip was built are thrown away, so the tests count only their
        // own.
        session().ClearRequests();
    }
    void TearDown() override {
        ChatModel::LastSpeakTime = 0;
        tables.pbzList.clear();
    }

    // Types `text` long after the last message and presses send: the tip shown ("" for none).
    std::string Send(const std::string& text) {
        // Sixty seconds is well past the ten-second wait, so Send cannot be refused for speaking
        // too soon. Tests of the wait itself use Press.
        ChatModel::LastSpeakTime = GameTimeNow() - 60;
        return Press(text);
    }
    std::string Press(const std::string& text) {
        ui->tips.clear();
        chat->txtMsg->SetValue(text);
        Click(chat->btnSend.Get());
        return LastTip();
    }
    // The text of the one request sent since the last look.
    std::string SentMsg() {
        const auto sent = Sent(ChatPacket::kPktId);
        // Reading also empties the record. Any count other than one comes back as a text like "<0
        // sent>", which matches no expected message and shows the count in the failure.
        session().ClearRequests();
        return sent.size() == 1 ? sent[0]["msg"].get<std::string>() : "<" + std::to_string(sent.size()) + " sent>";
    }
    // The longest run of `unit` that, followed by `suffix`, the sorter measures at most `height` high.
    std::string LongestWithin(const std::string& unit, const std::string& suffix, float height) {
        std::string text;
        for (int i = 0; i < 500; ++i) {
            ChatVo probe;
            probe.chanel = 1;
            probe.msg = text + unit + suffix;
            // Measures with the strip's own sorter. The unit that would pass the height is not
            // added, so the returned text still fits together with its suffix.
            chat->tempSorter->AddLabels(probe);
            if (chat->tempSorter->GetSize().y > height) return text;
            text += unit;
        }
        // Reached only when 500 units still fit; the limit keeps the loop from running forever.
        ADD_FAILURE() << "never grew above " << height;
        return text;
    }

    ChatPanel* chat = nullptr;
};

TEST_F(ChatSend, TheInputRulesDecideWhatIsSent) {
    struct Case {
        const char* typed;
        const char* tip;  // "" when sent
        const char* sent; // the request's text, when sent
    };
    // Blanks and "&" are taken out, but the wide space U+3000 stays. A text of blanks only, a
    // locked emoji alone or a malformed invite ends up empty and gets the second tip, while an
    // input that was empty from the start gets the first. A typed invite is sent as its finished
    // sentence, not as the code.
    const Case cases[] = {
        {"a-b", "聊天内容不能输入特殊符号。", ""},
        {"a_b", "聊天内容不能输入特殊符号。", ""},
        {"it\u2019s", "聊天内容不能输入特殊符号。", ""},
        {"\U0001F600", "聊天内容不能输入特殊符号。", ""},
        {"", "聊天内容不能输入特殊符号。", ""},
        {"   ", "聊天内容不能为空", ""},
        {"a b&c", "", "abc"},
        {"a\u3000b", "", "a\u3000b"},
        {"你好，世界！【测试】", "", "你好，世界！【测试】"},
        {"[生气]", "聊天内容不能为空", ""},
        {"hi[生气]", "", "hi"},
        {"[微笑]", "", "[微笑]"},
        {"groupyaoqing#W#17", "", "诚邀加入[u]W[/u](点击申请)小队"},
        {"groupyaoqing#W#17#x", "聊天内容不能为空", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Send(c.typed), c.tip);
        if (*c.tip) {
            EXPECT_TRUE(Sent(ChatPacket::kPktId).empty());
            EXPECT_EQ(chat->txtMsg->value(), c.typed) << "a refusal keeps the input";
        } else {
            EXPECT_EQ(SentMsg(), c.sent);
            EXPECT_EQ(chat->txtMsg->value(), "");
        }
    }
}

TEST_F(ChatSend, AnUnlockedEmojiCodeIsKept) {
    // The list holds the ids of the unlocked emoji; 3 is the angry one, which would otherwise be
    // stripped.
    Receive(nlohmann::json{{"pd", BiaoQingModel::kPd}, {"a", {3}}});
    EXPECT_EQ(Send("[生气]"), "");
    EXPECT_EQ(SentMsg(), "[生气]");
}

TEST_F(ChatSend, BannedWordsAreMaskedShortestFirstExceptOnTheTestPlatform) {
    tables.pbzList = {"ab"};
    EXPECT_EQ(Send("xaby"), "");
    EXPECT_EQ(SentMsg(), "x**y");
    // The shorter "a" is masked first and turns "xaby" into "x*by". After that "ab" no longer
    // occurs, so the "b" stays.
    tables.pbzList = {"ab", "a"};
    EXPECT_EQ(Send("xaby"), "");
    EXPECT_EQ(SentMsg(), "x*by");
    game().platId = PlatDefine::Plat_Test;
    EXPECT_EQ(Send("xaby"), "");
    EXPECT_EQ(SentMsg(), "xaby");
}

TEST_F(ChatSend, MessagesWaitTenSecondsOfGameTime) {
    ASSERT_EQ(Send("one"), "");
    ASSERT_EQ(SentMsg(), "one");
    AdvanceTime(9.2);
    // 0.8 seconds are left and the tip rounds them up to 1. Press is used because Send would reset
    // the time of the last message.
    EXPECT_EQ(Press("two"), "1秒后可发言");
    AdvanceTime(0.8);
    EXPECT_EQ(Press("two"), "");
    EXPECT_EQ(SentMsg(), "two");
    AdvanceTime(3);
    // The wait starts again from the message just sent, so three seconds later seven remain.
    EXPECT_EQ(Press("three"), "7秒后可发言");
}

TEST_F(ChatSend, TheChannelDecidesTheReceiver) {
    chat->channelChange(2, "");
    EXPECT_EQ(Send("hi"), "没有设置私聊对象");
    chat->channelChange(2, "Amy");
    EXPECT_EQ(Send("hi"), "");
    const auto sent = Sent(ChatPacket::kPktId);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["chanel"], 2);
    EXPECT_EQ(sent[0]["targetRoleName"], "Amy");
    // The requests were read without SentMsg, so they have to be cleared by hand. Otherwise at(0)
    // below would still find the one to Amy.
    session().ClearRequests();
    chat->channelChange(4, "");
    // Channel 4 takes no typed text; the player is pointed to the squad system instead.
    EXPECT_EQ(Send("hi"), "请前往冒险小队系统发送邀请");
    chat->channelChange(5, "");
    EXPECT_EQ(Send("hi"), "");
    EXPECT_EQ(Sent(ChatPacket::kPktId).at(0)["targetRoleName"], "");
}

TEST_F(ChatSend, GuestAccountsAreSentToCompleteTheirAccount) {
    std::vector<std::string> opened;
    // The account's guest-binding screen, kept as what it is opened with.
    ArgsStub(ToInt(PANEL_ID::VisitorLoginPanel), false);
    testsupport::ArgsStubPanel::onArgs = [&](int id, const PanelArgs& args) {
        // Calls for other panels are ignored, so opened holds only the user ids passed to the
        // guest-binding screen.
        if (const auto* a = id == ToInt(PANEL_ID::VisitorLoginPanel) ? args.As<VisitorLoginArgs>("VisitorLoginPanel") : nullptr)
            opened.push_back(a->platUserId);
    };
    game().dataPool->roleVo.platUserId = "p-77";
    game().userName = game().loginName = "ten1234567vk";
    EXPECT_EQ(Send("hi"), "游客账号不允许聊天，请前往完善账号");
    EXPECT_EQ(opened, std::vector<std::string>{"p-77"});
    EXPECT_TRUE(Sent(ChatPacket::kPktId).empty());
    // With an openId the same login is no longer treated as a guest. Once it is cleared, the test
    // platform also lets the message through, and the binding screen is not opened again.
    game().openId = "bound";
    EXPECT_EQ(Send("hi"), "");
    game().openId.clear();
    game().platId = PlatDefine::Plat_Test;
    EXPECT_EQ(Send("hi"), "");
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(ChatSend, LongMessagesAndEmojiStopAtTheirHeights) {
    const std::string fits = LongestWithin("好", "", ChatPanel::kMaxSendHeight);
    // fits is the longest text within the limit, so one character more must be refused, and the
    // input is kept.
    EXPECT_EQ(Send(fits + "好"), "内容过长");
    EXPECT_EQ(chat->txtMsg->value(), fits + "好");
    EXPECT_EQ(Send(fits), "");

    const StaticBiaoQingVo* smile = tables.staticBiaoQingPool->GetStaticDataVoByChatString("[微笑]");
    // Measured with the emoji already behind the text, because the limit applies to the two
    // together.
    const std::string room = LongestWithin("好", "[微笑]", ChatPanel::kMaxEmojiHeight);
    // Both texts repeat the same character, so comparing their sizes in bytes also compares their
    // lengths in characters.
    ASSERT_LT(room.size(), fits.size()) << "an emoji stops before a typed text does";
    chat->txtMsg->SetValue(room);
    chat->AddBiaoQing(EventParam(smile));
    EXPECT_EQ(chat->txtMsg->value(), room + "[微笑]");
    ui->tips.clear();
    chat->txtMsg->SetValue(room + "好");
    chat->AddBiaoQing(EventParam(smile));
    EXPECT_EQ(LastTip(), "内容过长");
    // A refused emoji leaves the input as it was, just as a refused message does.
    EXPECT_EQ(chat->txtMsg->value(), room + "好");
}

TEST_F(ChatSend, TheUnsentTextFollowsThePlayerToTheNextStrip) {
    chat->txtMsg->SetValue("half a");
    // The text is saved as soon as it changes, without a send, and a new strip starts from the
    // saved copy.
    EXPECT_EQ(game().dataPool->uiData->chatMsg, "half a");
    ChatPanel* second = Strip();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->txtMsg->value(), "half a");
}

TEST_F(ChatSend, TheRequestWritesItsFieldsAfterTheBaseOnes) {
    ChatPacket p;
    p.chanel = 2;
    p.msg = "hi";
    p.targetRoleName = "Amy";
    // An ordered_json keeps the order in which keys were added; a plain json would sort them and
    // hide it.
    const nlohmann::ordered_json data = p.GetData();
    std::vector<std::string> keys;
    for (auto it = data.begin(); it != data.end(); ++it) keys.push_back(it.key());
    ASSERT_GE(keys.size(), 3u);
    // Only the last three keys are compared, so the base is free to write whatever it needs before
    // them.
    EXPECT_EQ(std::vector<std::string>(keys.end() - 3, keys.end()), (std::vector<std::string>{"chanel", "msg", "targetRoleName"}));
    EXPECT_EQ(data["pktId"], 28);
}

} // namespace
