#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The event copy's entry screen against the battlefield sample player: the runs and the
// countdown, a run box claimed and the twelve-win title claimed through the sandbox.
TEST(KuangYeDriveTest, ABoxAndTheTitleAreClaimed) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    options.player = "battlefield";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("battlefield-kuangye.drive", true));
    const std::vector<nlohmann::json> boxes = road.RequestsOf(327);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["rewardId"], 2);
    EXPECT_EQ(road.RequestsOf(326).size(), 1u);
}
