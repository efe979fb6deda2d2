#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The camp war finals against the sample world's player `campwar-finals` (war day 7, 01:00):
// the city map's button opens the finals hub, its door the board; a support on bout 20 sends
// the stake, a claim takes the waiting support mail, and bout 41's video plays both battles.
TEST(CampWarFinalsDriveTest, SupportsABoutClaimsAMailAndPlaysAVideo) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(240);
    options.player = "campwar-finals";
    SandboxClient finals(options);
    ASSERT_TRUE(finals.PlayDriveFile("campwar-finals.drive", true));
    int bets = 0, videos = 0;
    for (const auto& r : finals.RequestsOf(293)) {
        if (r["operate"] == 1) {
            ++bets;
            EXPECT_EQ(r["rank"], 20);
            EXPECT_EQ(r["rmb"], 20);
            EXPECT_EQ(r["roleId"], "20040");
        }
        if (r["operate"] == 2) {
            ++videos;
            EXPECT_EQ(r["rank"], 41);
        }
    }
    EXPECT_EQ(bets, 1);
    EXPECT_EQ(videos, 1);
    int claims = 0;
    for (const auto& r : finals.RequestsOf(292))
        if (r["operate"] == 2) {
            ++claims;
            EXPECT_EQ(r["id"], 2);
        }
    EXPECT_EQ(claims, 1);
}
