#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "SandboxClient.h"

// The growth screen's drive file against the sample world: from the hero screen's growth tab,
// two material heroes fed to a line-up hero through both questions, the level the sandbox's
// answer brings, then the star-up page.
TEST(HeroGrowthDriveTest, TwoMaterialsLevelTheHeroUpThenTheStarPage) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(90);
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("hero-growth.drive"));
    int feeds = 0;
    for (const nlohmann::json& request : road.RequestsOf(110)) {
        ++feeds;
        EXPECT_EQ(request["targetIndex"], 2);
        EXPECT_EQ(request["heros"], nlohmann::json::array({109, 110}));
    }
    EXPECT_EQ(feeds, 1);
}
