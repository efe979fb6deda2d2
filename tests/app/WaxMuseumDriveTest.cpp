#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The wax museum's drive file against the sample world's reborn role (six figure records in
// every state, spare copies in the bag, the super museum at level 50): the board from the city
// map, one figure level-up through the sandbox, the super museum and the exchange.
TEST(WaxMuseumDriveTest, OneFigureLevelUpReachesTheServer) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    options.player = "reborn";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("waxmuseum.drive", true));
    const std::vector<nlohmann::json> ups = road.RequestsOf(263);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0]["operate"], 1);
    EXPECT_EQ(ups[0]["id"], 10001);
    EXPECT_EQ(ups[0]["items"], nlohmann::json::array());
}
