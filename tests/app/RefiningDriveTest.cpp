#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The refining drive file against the sample world's reborn role (a finished slot, a running
// one and two empty, materials in the bag; the statues active; two partners in the paradise):
// the refining screen from the city map, one one-click start through the sandbox, the statue
// screen and the paradise.
TEST(RefiningDriveTest, OneClickStartReachesTheServer) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    options.player = "reborn";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("refining.drive", true));
    const std::vector<nlohmann::json> starts = road.RequestsOf(113);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["operate"], 1);
    EXPECT_EQ(starts[0]["id"], 3);
    EXPECT_EQ(starts[0]["itemTemlateId"], 4300001);
    EXPECT_EQ(starts[0]["num"], 2);
}
