#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The shop's drive file against the sample world's returning player: the gold shop's stock,
// one purchase answered by the sandbox's shop state, the endless tab, a purchase dialog and
// the catalogue the forge's set exchange opens.
TEST(ShopDriveTest, OnePurchaseReachesTheServer) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("shop.drive", true));
    std::vector<nlohmann::json> buys;
    for (const auto& r : road.RequestsOf(32))
        if (r["operate"] == 1) buys.push_back(r);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0]["id"], 1005);
    EXPECT_EQ(buys[0]["num"], 3);
}
