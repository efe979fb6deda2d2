#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The new sample player's road after the opening sequence: once named, the main screen is a
// first game (role level 1, no gold, stage 1-1, the power of the starters) and the line-up
// pages through the main role and the two starters only. The login's idle claim is the first
// campaign request.
TEST(NewPlayerDriveTest, FirstGameAfterNaming) {
    SandboxClient::Options options;
    options.player = "new";
    options.timeout = std::chrono::seconds(90);
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("new-player.drive", true));
    const std::vector<nlohmann::json> named = road.RequestsOf(1);
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0]["userName"], "新勇者");
    const std::vector<nlohmann::json> campaign = road.RequestsOf(5);
    ASSERT_FALSE(campaign.empty());
    EXPECT_EQ(campaign.front()["operate"], 5);
}
