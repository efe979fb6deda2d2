#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The daily challenges' drive file against the sample world's daily player: the hub from the
// resource bar with its five entries and a lock, the daily dungeons with today's row unfolded,
// the world boss screen and a challenge replayed in the full-screen battle panel.
TEST(DailyDriveTest, HubDungeonsAndWorldBossChallenge) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    options.player = "daily";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("daily.drive", true));
    std::vector<int> bossOps;
    for (const nlohmann::json& request : road.RequestsOf(10)) bossOps.push_back(request.value("operate", 0));
    // Once after the start-up data, once when the screen opens, then the challenge.
    EXPECT_TRUE(SandboxClient::InOrder(bossOps, {1, 1, 3})) << nlohmann::json(bossOps).dump();
}
