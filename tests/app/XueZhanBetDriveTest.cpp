#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The blood arena on a Friday night, headless: the round of 16's popup reads open until Saturday
// 13:30 and backing its first side sends the stake chosen, on that bout and side.
TEST(XueZhanBetDriveTest, TheOpenRoundTakesAStake) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(150);
    options.player = "xuezhan-bet";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("xuezhan-bet.drive", true));
    const std::vector<nlohmann::json> bets = SandboxClient::OfOperate(road.RequestsOf(271), 1);
    ASSERT_EQ(bets.size(), 1u);
    EXPECT_EQ(bets[0]["rank"], 16);
    EXPECT_EQ(bets[0]["index"], 2);
    EXPECT_EQ(bets[0]["rmb"], 100);
    EXPECT_EQ(bets[0]["roleId"], "20004") << "夜枭, the bout's first side";
}
