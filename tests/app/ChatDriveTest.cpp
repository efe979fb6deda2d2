#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The chat strip on the main screen and in the campaign's big chat: the sample lines, the tip
// of a line that arrives while the player reads older ones, the link's request and the chooser.
TEST(ChatDriveTest, StripLinkAndChooser) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("chat-strip.drive", true));
    const auto links = road.RequestsOf(242);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].value("msgId", 0), 501);
    EXPECT_EQ(links[0].value("msgType", 0), 1);
    bool askedFriends = false;
    for (const auto& r : road.RequestsOf(11)) askedFriends = askedFriends || r.value("operate", 0) == 12;
    EXPECT_TRUE(askedFriends) << "each strip asks for the friend data when it starts";
}

// Sending from the main screen's strip: the echo, the interval's refusal, the picker's lock and
// an emoji sent with the text before it.
TEST(ChatDriveTest, SendAndEmojiPicker) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("chat-send.drive", true));
    const auto sent = road.RequestsOf(28);
    ASSERT_EQ(sent.size(), 2u) << "the refused second message never leaves the client";
    EXPECT_EQ(sent[0].value("msg", ""), "你好");
    EXPECT_EQ(sent[0].value("chanel", 0), 1);
    EXPECT_EQ(sent[0].value("targetRoleName", "?"), "");
    EXPECT_EQ(sent[1].value("msg", ""), "再来[微笑]");
}
