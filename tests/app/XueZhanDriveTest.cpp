#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The blood arena's drive file against the sample world's blood-arena player: the city map
// opens the points race after the weekly notice, this server's knockout shows round 16 with a
// bout's bet popup, both overviews open, and the all-server tab's replay ends on the result.
TEST(XueZhanDriveTest, RaceKnockoutOverviewsAndAReplay) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(150);
    options.player = "pvp";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("xuezhan.drive", true));
    const std::vector<nlohmann::json> replays = road.RequestsOf(282);
    ASSERT_FALSE(replays.empty());
    EXPECT_EQ(replays.back()["operate"], 2);
    EXPECT_EQ(replays.back()["rank"], 16);
    EXPECT_EQ(replays.back()["index"], 1);
}
