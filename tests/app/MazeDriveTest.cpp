#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The maze's drive file against the sample world's expedition player (one rebirth, a roster of
// 18, a run on line 2): the map, a node picked in two taps, its fight replayed as the maze's,
// and the line-up, effects, rewards and roster screens.
TEST(MazeDriveTest, ANodePickedTwiceFightsAndTheLineUpIsSavedOnClosing) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(180);
    options.player = "expedition";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("maze.drive", true));
    const std::vector<nlohmann::json> steps = road.RequestsOf(277);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0]["operate"], 1);
    EXPECT_EQ(steps[0]["pos"], 3);
    EXPECT_EQ(steps[1]["operate"], 2);
    const std::vector<nlohmann::json> lineUps = road.RequestsOf(278);
    ASSERT_EQ(lineUps.size(), 1u);
    EXPECT_EQ(lineUps[0]["zhenrong"], nlohmann::json({1, 2, 3, 4, 5, 6}));
}
