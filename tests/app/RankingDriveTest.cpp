#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The ranking screen against the daily player: opened from the main screen on the power board
// in the player's level band, the world toggle, the boss board's damage and a blood-arena row.
TEST(RankingDriveTest, TabsToggleAndRows) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    options.player = "daily";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("ranking.drive", true));
    std::vector<std::pair<int, int>> asked;
    for (const auto& r : road.RequestsOf(20)) asked.emplace_back(r.value("rankId", 0), r.value("rankType", 0));
    const std::vector<std::pair<int, int>> expected{{3, 2}, {3, 1}, {5, 2}, {8, 2}};
    EXPECT_EQ(asked, expected) << "one request per opening and per switch";
}
