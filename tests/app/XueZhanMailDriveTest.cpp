#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The support mails' drive file against the sample world's blood-arena player (progress 450,
// level 60): the start asks for the mailbox and both brackets, the list shows the total and
// its three mails, and a claim reaches the server and takes the row's button away.
TEST(XueZhanMailDriveTest, ClaimingAMailReachesTheServer) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    options.player = "pvp";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("xuezhan-mail.drive", true));
    EXPECT_FALSE(road.RequestsOf(271).empty()) << "the bracket of this server at the start";
    EXPECT_FALSE(road.RequestsOf(282).empty()) << "the all-server bracket at the start";
    const std::vector<nlohmann::json> mails = road.RequestsOf(272);
    ASSERT_EQ(mails.size(), 3u) << "the start, the list opening, the claim";
    EXPECT_EQ(mails[0]["operate"], 4);
    EXPECT_EQ(mails[1]["operate"], 4);
    EXPECT_EQ(mails[2]["operate"], 2);
    EXPECT_EQ(mails[2]["id"], 1);
}
