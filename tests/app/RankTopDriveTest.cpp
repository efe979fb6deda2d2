#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The leader of the power and the boss board in the top cell of the ranking screen, and the
// top-player panel its tap opens, against the daily player.
TEST(RankTopDriveTest, TopCellOpensThePlayersRow) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    options.player = "daily";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("ranking-top.drive", true));
    std::vector<int> asked;
    for (const auto& r : road.RequestsOf(20)) asked.push_back(r.value("rankId", 0));
    EXPECT_EQ(asked, (std::vector<int>{3, 5})) << "the cell and the panel show the board held, asking nothing more";
}
