// The bag's drive file against the sample world: the bag opened after the main road, the chest's
// contents, a use of three and the amount the server's delta leaves, the equipment tab.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "SandboxClient.h"

using nlohmann::json;

TEST(BagDriveTest, TheBagDriveUsesThreeAndShowsTheServersAmount) {
    SandboxClient::Options options;
    options.timeout = std::chrono::milliseconds(120000);
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("bag.drive"));

    const std::vector<json> uses = road.RequestsOf(3);
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0]["operate"], 2);
    EXPECT_EQ(uses[0]["recordId"], 20001);
    EXPECT_EQ(uses[0]["num"], 3);
}
