#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The camp-war shop against the sample world's player `campwar-day2`: the battle-day hub's shop
// button opens it on the limited stock, the regular tab shows nine goods in three rows, and a
// confirmed refresh sends one camp refresh whose answer brings the next price.
TEST(CampWarShopDriveTest, RefreshesTheRegularStock) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    options.player = "campwar-day2";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("campwar-shop.drive", true));
    int refreshes = 0;
    for (const auto& r : road.RequestsOf(32)) refreshes += r["operate"] == 8;
    EXPECT_EQ(refreshes, 1);
}
