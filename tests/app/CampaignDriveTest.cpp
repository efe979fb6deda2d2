#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The campaign's drive file against the sample world: the idle income of two hours claimed at
// login, an idle fight replayed on the campaign page, the boss fought from the boss button with
// its result screen, and a quick battle paid with diamonds.
TEST(CampaignDriveTest, IdleIncomeIdleFightBossAndQuickBattle) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("campaign.drive", true));
    std::vector<int> operates;
    for (const nlohmann::json& req : road.GameRequests()) {
        const nlohmann::json& request = req["request"];
        if (request.value("pktId", -1) == 5) operates.push_back(request.value("operate", -1));
    }
    auto count = [&](int op) { return std::count(operates.begin(), operates.end(), op); };
    EXPECT_EQ(count(5), 1);  // one claim per login
    EXPECT_GE(count(1), 1);  // the first idle fight asks the server
    EXPECT_EQ(count(2), 1);  // one boss fight
    EXPECT_EQ(count(4), 1);  // one quick battle
    ASSERT_FALSE(operates.empty());
    EXPECT_EQ(operates.front(), 5);
}
