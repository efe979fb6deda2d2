#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The shop layer's services against the daily player: the open double-reward windows listed
// with their tip, a gold purchase the sandbox counts, the daily dungeons' attempt dialog at the
// attempts left, and the boss event's ranking filled from the board the sandbox sends.
TEST(ShopServicesDriveTest, WindowsGoldAttemptsAndRanking) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    options.player = "daily";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("shop-services.drive", true));
    const auto buys = road.RequestsOf(9);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].value("operate", 0), 2);
    const auto ranks = road.RequestsOf(20);
    ASSERT_FALSE(ranks.empty());
    EXPECT_EQ(ranks.back().value("rankId", 0), 6);
}
