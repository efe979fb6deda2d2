#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The selection of the sample season (day 16): the board, a challenge with its line-up change,
// the first round of the replays, the skip to the result, then last season's score report.
TEST(PlaneWarSelectionDriveTest, BoardChallengeRoundResultAndReport) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(180);
    options.player = "planewar";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("planewar-selection.drive", true));
    const std::vector<nlohmann::json> challenge = road.RequestsOf(304);
    ASSERT_EQ(challenge.size(), 2u);
    EXPECT_EQ(challenge[0]["operate"], 1);
    EXPECT_EQ(challenge[1]["operate"], 3);
    // once at the start, once when the challenge closed
    EXPECT_EQ(road.RequestsOf(302).size(), 2u);
}

// The challenge's hero list: the tapped own hero traded for a listed one, sent when the challenge
// closes unfought.
TEST(PlaneWarSelectionDriveTest, AHeroPickedFromTheListReachesTheServerOnClose) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(180);
    options.player = "planewar";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("planewar-heroes.drive", true));
    EXPECT_TRUE(road.RequestsOf(304).empty());
    const std::vector<nlohmann::json> lineUps = road.RequestsOf(302);
    ASSERT_EQ(lineUps.size(), 1u);
    EXPECT_EQ(lineUps[0]["duiwu1"], nlohmann::json({80600014, 10002, 10001, 80600012, 10001, 10002}));
    EXPECT_EQ(lineUps[0]["duiwu2"], nlohmann::json({10002, 10001, 80600012, 80600014, 10002, 10001}));
    EXPECT_EQ(lineUps[0]["duiwu3"], nlohmann::json({80600014, 80600012, 10001, 10002, 10001, 10002}));
}
