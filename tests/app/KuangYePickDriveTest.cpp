#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The event copy's second free pick against its sample player: a race tab, a tapped candidate,
// choose, and the ninth hero's closing popup.
TEST(KuangYePickDriveTest, TheFreePickSendsTheTappedCandidate) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    options.player = "battlefield-pick";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("battlefield-pick.drive", true));
    const auto picks = road.RequestsOf(322);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0]["operate"], 1002);
    EXPECT_EQ(picks[0]["id"], 10025);
}
