#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The mini-game reached the way a player gets there, against player `feiji`: the daily panel's
// activity tab, then the offline income an hour away brings up, a daily task claimed from its
// row, the ranking and a rebirth, each sent once and in that order.
TEST(FeiJiScreensDriveTest, TheActivityTabLeadsToTheOfflineIncomeTasksRankingAndRebirth) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(180);
    options.player = "feiji";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("feiji-screens.drive", true));
    EXPECT_TRUE(SandboxClient::InOrder(road.GamePktIds(), {2016, 2016, 2017, 2010, 2011, 2017, 2008}));
    EXPECT_EQ(road.RequestsOf(2010).size(), 1u) << "the claim button and nothing else claims the income";
    const std::vector<nlohmann::json> claims = road.RequestsOf(2011);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]["id"], 1);
    EXPECT_EQ(road.RequestsOf(2008).size(), 1u);
}
