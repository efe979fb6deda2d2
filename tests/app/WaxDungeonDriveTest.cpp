#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The wax dungeon and lottery drive file against the sample world's reborn role (tier 2 open,
// two attempts, Wednesday): the trial screen from the museum board, one fight of tier 1 level 1
// through the sandbox's replay, the task screen, one draw of the lottery with its result.
TEST(WaxDungeonDriveTest, OneFightAndOneDrawReachTheServer) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(150);
    options.player = "reborn";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("waxdungeon.drive", true));
    const std::vector<nlohmann::json> fights = road.RequestsOf(264);
    ASSERT_EQ(fights.size(), 1u);
    EXPECT_EQ(fights[0]["operate"], 2);
    EXPECT_EQ(fights[0]["difficulty"], 1);
    EXPECT_EQ(fights[0]["level"], 1);
    std::vector<nlohmann::json> draws;
    for (const auto& r : road.RequestsOf(263))
        if (r["operate"] == 5) draws.push_back(r);
    EXPECT_EQ(draws.size(), 1u);
}
