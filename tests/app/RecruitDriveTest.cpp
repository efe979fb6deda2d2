#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The recruitment drive against the sample world's recruit player (diamonds, bond value and blood
// essence to spend): the ten pull from the recruitment screen, its
// cards dealt around the new hero's pop-up, the box contents from the info button and the
// synthesis hall's costs.
TEST(RecruitDriveTest, TenPullThenBoxContentsAndTheSynthesisHall) {
    SandboxClient::Options options;
    options.player = "recruit";
    options.timeout = std::chrono::seconds(120);
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("recruit.drive"));
    const std::vector<nlohmann::json> pulls = road.RequestsOf(6);
    const size_t syntheses = road.RequestsOf(112).size();
    ASSERT_EQ(pulls.size(), 1u);
    EXPECT_EQ(pulls[0]["id"], 2);
    EXPECT_EQ(syntheses, 0u); // looking at the hall sends nothing
}
