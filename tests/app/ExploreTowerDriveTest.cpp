#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The exploration and tower drive file against the sample world's expedition player: squad 2
// collected from the exploration screen and its result; then the tower (level 25, two sweeps,
// buff 15): the floor list, the buff popup, floor 26's detail and its challenge replayed as a
// tower battle.
TEST(ExploreTowerDriveTest, SquadTwoIsCollectedAndTheDetailChallengeSendsOneAttack) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(180);
    options.player = "expedition";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("explore-tower.drive", true));
    const std::vector<nlohmann::json> squads = road.RequestsOf(262);
    ASSERT_EQ(squads.size(), 1u);
    EXPECT_EQ(squads[0]["id"], 2);
    EXPECT_EQ(squads[0]["operate"], 2);
    const std::vector<nlohmann::json> attacks = road.RequestsOf(244);
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(attacks[0]["operate"], 2);
}
