/*
 * Checks what the chat model does with messages from the server: which it stores, which it only
 * shows as the latest, and which it drops. Tests feed it through Receive and compare a channel's
 * list and chatSum, or nowChat, afterwards. Others reload the blacklist and the private messages
 * from local storage, where damaged or repeated entries must not spoil the rest.
 */
#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "social/chat/ChatBlackList.h"
#include "social/chat/ChatModel.h"
#include "social/chat/ChatPanel.h"
#include "ui/panels/PANEL_ID.h"

namespace {

using Chat = ChatTest;

TEST_F(Chat, AChannelKeepsItsLastFiftyAndCountsOn) {
    // The line break is removed from the text on the way in. Of the 51 messages the first falls
    // out of the list, while chatSum goes on counting past 50.
    for (int i = 1; i <= 51; ++i) Receive(Msg("Ann", "line\n" + std::to_string(i)));
    const ChatChannelVo& world = *model().GetChannel(1);
    ASSERT_EQ(world.list.size(), 50u);
    EXPECT_EQ(world.list.front()->msg, "line2");
    EXPECT_EQ(world.list.back()->msg, "line51");
    EXPECT_EQ(world.chatSum, 51);
}

TEST_F(Chat, BlacklistEntriesBlockByServerAndName) {
    // An entry with a server blocks the name on that server only; a bare name blocks it on every
    // server tried here. Only the first "#" separates, so "3#a#b" means the name "a#b" on server
    // 3.
    struct Case {
        const char* entry;
        const char* name;
        int server;
        bool dropped;
    } cases[] = {
        {"3#Bob", "Bob", 3, true}, {"3#Bob", "Bob", 0, false}, {"3#Bob", "Bob", 4, false},
        {"Bob", "Bob", 0, true},   {"Bob", "Bob", 7, true},    {"Bob", "Bobby", 0, false},
        {"3#a#b", "a#b", 3, true}, {"3#a#b", "a", 3, false},
    };
    for (const Case& c : cases) {
        game().dataPool->uiData->blackList = {c.entry};
        const int before = model().GetChannel(1)->chatSum;
        Receive(Msg(c.name, "hi", 1, {{"l", c.server}}));
        // An unchanged chatSum shows that the message was dropped.
        EXPECT_EQ(model().GetChannel(1)->chatSum == before, c.dropped) << c.entry << " / " << c.name << "@" << c.server;
    }
}

TEST_F(Chat, TheStoredBlacklistSkipsEmptyPiecesAndRepeatsAndKeepsSeparatorsInNames) {
    // "|" ends each stored entry, so a doubled one leaves an empty piece, which is skipped
    // together with the repeat.
    localStorage::setItem(ChatBlackList::Key(), "3#Bob||3#Bob|");
    ChatBlackList::Load();
    EXPECT_EQ(game().dataPool->uiData->blackList, std::vector<std::string>{"3#Bob"});
    ChatBlackList::Add("");
    // "|" and "%" inside a name are stored as %7C and %25. Otherwise the name would split into two
    // entries when loaded.
    ChatBlackList::Add("a|b%");
    ChatBlackList::Add("3#Bob");
    EXPECT_EQ(localStorage::getItem("blacklistabc12"), "3#Bob|a%7Cb%25|");
    ChatBlackList::Load();
    EXPECT_EQ(game().dataPool->uiData->blackList, (std::vector<std::string>{"3#Bob", "a|b%"}));
}

TEST_F(Chat, OtherServersReachOnlyCrossServerChannelsAndNeverWithLinks) {
    Receive(Msg("Far", "hello", 5, {{"l", 8}}));
    // A message from another server on channel 5 is not stored or counted, yet it still becomes
    // nowChat.
    EXPECT_TRUE(model().GetChannel(5)->list.empty());
    EXPECT_EQ(model().GetChannel(5)->chatSum, 0);
    ASSERT_TRUE(model().nowChat);
    EXPECT_EQ(model().nowChat->roleName, "Far");

    Receive(Msg("Far", "30001", 1, {{"l", 8}, {"d", 1}}));
    Receive(Msg("Far", "groupyaoqing#Wolves#17", 4, {{"l", 8}}));
    EXPECT_EQ(model().GetChannel(1)->chatSum, 0);
    EXPECT_EQ(model().GetChannel(4)->chatSum, 0);
    // The equipment link and the invite from server 8 were dropped altogether, so the earlier
    // "hello" is still the latest. The same two without a foreign server are counted below.
    EXPECT_EQ(model().nowChat->msg, "hello");

    Receive(Msg("Near", "30001", 1, {{"d", 1}}));
    Receive(Msg("Near", "groupyaoqing#Wolves#17", 4));
    EXPECT_EQ(model().GetChannel(1)->chatSum, 1);
    EXPECT_EQ(model().GetChannel(4)->chatSum, 1);
}

TEST_F(Chat, AReincarnatedSenderFlashesEveryFiveSecondsWhileStored) {
    int flashes = 0;
    auto count = CallBackFunctionWithObject::Keyed(this, 1, [&](const EventParam&) { ++flashes; });
    EventCenter::instance->AddListener(GameEventTypeDefine::ShowZhuanShengEft, count);
    Receive(Msg("Far", "not stored", 5, {{"l", 8}, {"j", 1}}));
    Receive(Msg("Ann", "stored", 1, {{"j", 1}}));
    Receive(Msg("Old", "lasting", 1, {{"j", 3}}));
    AdvanceTime(4.9);
    // The first flash comes only after a full interval: none at 4.9 seconds, one at 5.2 and two at
    // 10.4. Two stored messages carry "j", yet each interval adds a single flash.
    EXPECT_EQ(flashes, 0);
    AdvanceTime(0.3);
    EXPECT_EQ(flashes, 1);
    AdvanceTime(5.2);
    EXPECT_EQ(flashes, 2);
    // The callback refers to the local flashes, so it must be removed before the test returns.
    EventCenter::instance->RemoveListener(GameEventTypeDefine::ShowZhuanShengEft, count);
}

TEST_F(Chat, PrivateMessagesOutliveTheLoginAndADamagedOneIsSkipped) {
    Receive(Msg("Ann", "psst", 2, {{"h", "Me"}}));
    Receive(Msg("Me", "hi Ann", 2, {{"h", "Ann"}}));
    model().StorePivateChat();
    EXPECT_FALSE(localStorage::getItem("abc12privateChat1").empty());
    // Stored messages are numbered from 0, so the two real ones stay intact. Entry 2 is not JSON
    // at all, and entry 3 is valid JSON with a text where the channel number belongs.
    localStorage::setItem("abc12privateChat2", "{not json");
    localStorage::setItem("abc12privateChat3", R"({"pd":1005,"a":"x","b":"y","c":"two"})");

    DataPool& pool = *game().dataPool;
    // A fresh model stands in for the next login, so whatever it holds afterwards came from
    // storage.
    pool.chatModel = pool.factories.chatModel();
    pool.hooks.initPivateChat();
    const ChatChannelVo& priv = *model().GetChannel(2);
    ASSERT_EQ(priv.list.size(), 2u);
    EXPECT_EQ(priv.list[0]->msg, "psst");
    EXPECT_EQ(priv.list[1]->roleName, "Me");
    EXPECT_EQ(model().privateJson.size(), 2u);
    // Loaded messages count as already read, which puts the mark at 2.
    EXPECT_EQ(ChatPanel::lastReadPrivateMsg, 2);
    EXPECT_TRUE(log.Contains("stored private message 2 skipped"));
    EXPECT_TRUE(log.Contains("stored private message 3 skipped"));
}

TEST_F(Chat, AMessageOfTheWrongShapeIsLoggedAndSkipped) {
    // The text is a number here, and in the next message "d" is a text. Both are refused whole,
    // and the valid message after them still gets through.
    Receive(R"({"pd":1005,"a":"Ann","b":7,"c":1})");
    Receive(R"({"pd":1005,"a":"Ann","b":"ok","c":1,"d":"link"})");
    EXPECT_EQ(model().GetChannel(1)->chatSum, 0);
    EXPECT_TRUE(log.Contains("1005"));
    Receive(Msg("Ann", "fine"));
    EXPECT_EQ(model().GetChannel(1)->chatSum, 1);
}

TEST_F(Chat, TheLinkAnswerOpensTheEquipmentTip) {
    Receive(R"({"pd":1078,"a":{"suo":false,"a":1001,"b":30001,"c":10,"d":20,"e":1,"f":0,"g":0,"h":0,"atts":[{"l":6,"v":100.0}]}})");
    ASSERT_TRUE(model().equipVo);
    EXPECT_TRUE(IsOpen(PANEL_ID::EquipInfoPanel));
}

} // namespace
