#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The talents' drive file against the sample world's reborn role (12 rebirths, 500 talent
// points): the first tree with its points, ten levels of an attribute talent at once, and the
// reincarnation tasks with the level the next one opens.
TEST(TalentDriveTest, TenAttributeLevelsReachTheServerOneRequestEach) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    options.player = "reborn";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("talents.drive", true));
    const std::vector<nlohmann::json> raises = road.RequestsOf(240);
    ASSERT_EQ(raises.size(), 10u);
    for (const nlohmann::json& r : raises) {
        EXPECT_EQ(r["id"], 100030);
        EXPECT_EQ(r["operate"], 2);
    }
}
