#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The squads' drive file against the sample world's squad player: the adventure from the city
// map, the hub of a squad of three, its log, the current map's boss and the squad list.
TEST(SquadDriveTest, AdventureHubLogBossAndList) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    options.player = "squad";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("squad.drive", true));
    std::vector<int> ops;
    for (const nlohmann::json& request : road.RequestsOf(45)) ops.push_back(request.value("operate", 0));
    // The hub asks for the squad; the list for the squads.
    EXPECT_TRUE(SandboxClient::InOrder(ops, {3, 1})) << nlohmann::json(ops).dump();
}
