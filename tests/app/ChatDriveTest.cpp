#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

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

// A private message waiting for the player is delivered once, and the client keeps it between
// logins: after a second start on the same data folder 月影's line is there once, not twice.
TEST(ChatDriveTest, APrivateMessageIsKeptOnceAcrossLogins) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    auto first = road.Run("use main-screen\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // The saved account starts at once from the first screen.
    auto second = road.Run("waitfor UIRoot/Center/SystemGongGaoPanel/Window/btnClose 120\nwait 1\n"
                           "click UIRoot/Center/SystemGongGaoPanel/Window/btnClose\nwait 1\n"
                           "click UIRoot/Center/FirstPanel/btnStart\n"
                           "waittext UIRoot/Center/MainPanel/top/txtName 60 沙盒勇者\nwait 2\nquit\n");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    std::ifstream in(road.File("data/preferences.json"));
    const nlohmann::json kept = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(kept.is_object());
    int copies = 0;
    for (const auto& [key, text] : kept.items())
        if (key.find("privateChat") != std::string::npos && text.is_string() &&
            text.get<std::string>().find("晚上一起刷副本吗") != std::string::npos)
            ++copies;
    EXPECT_EQ(copies, 1);
}
