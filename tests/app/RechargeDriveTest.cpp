#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "SandboxClient.h"

// The recharge screens against the paying player: product 12 bought through WeChat Pay (the
// desktop has no store, so the request is recorded, not paid), the server's credit counted on its
// bar, the cards' claim-all, a cumulative reward and the first-recharge reward claimed.
TEST(RechargeDriveTest, BuyThroughWeChatThenCardsAndCumulativeRewards) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(150);
    options.player = "paid";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("recharge.drive", true));

    std::ifstream in(road.File("data/pay-requests.txt"));
    std::stringstream recorded;
    recorded << in.rdbuf();
    const std::string payPort = "11002";
    EXPECT_EQ(recorded.str(), "WeChatPay\thttp://127.0.0.1:" + payPort + "/wx|sandboxABCDE12ABCDE30ABCDE1\n");

    const auto claims = road.RequestsOf(35);
    ASSERT_EQ(claims.size(), 3u);
    EXPECT_EQ(claims[0]["oprate"], 2); // only the month card runs
    EXPECT_EQ(claims[0]["id"], 0);
    EXPECT_EQ(claims[1]["oprate"], 14);
    EXPECT_EQ(claims[1]["id"], 100);
    EXPECT_EQ(claims[2]["oprate"], 1); // the first-recharge reward
}
