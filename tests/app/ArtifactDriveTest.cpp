#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The artifacts' drive file against the sample world's reborn role (an activated artifact on
// hero 2, a running task, the main role's three, an awakening under way): the list from the
// hero screen, one component level-up through the sandbox, the main role's screen and the
// awakening list and panel.
TEST(ArtifactDriveTest, OneComponentLevelUpReachesTheServer) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    options.player = "reborn";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("artifacts.drive", true));
    const std::vector<nlohmann::json> ups = road.RequestsOf(266);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0]["operate"], 3);
    EXPECT_EQ(ups[0]["heroTemplateId"], 10001);
    EXPECT_EQ(ups[0]["sqId"], 10001);
    EXPECT_EQ(ups[0]["pos"], 1);
    EXPECT_EQ(ups[0]["num"], 1);
}
