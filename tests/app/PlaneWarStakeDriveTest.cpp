#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The plane-war finals' support paid in blood essence, headless: the role holds some, so backing
// bout 26's first side asks, sends the first stake and reads as backed.
TEST(PlaneWarStakeDriveTest, BloodEssenceBacksTheFirstSide) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(150);
    options.player = "planewar-finals";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("planewar-stake.drive", true));
    const std::vector<nlohmann::json> bets = SandboxClient::OfOperate(road.RequestsOf(301), 1);
    ASSERT_EQ(bets.size(), 1u);
    EXPECT_EQ(bets[0]["rank"], 26);
    EXPECT_EQ(bets[0]["rmb"], 5);
    EXPECT_EQ(bets[0]["roleId"], "30026") << "星落26, the bout's first side";
}
