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
