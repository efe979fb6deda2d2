#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The plane war's drive file against the sample season (day 16, the selection): the intro of
// the first visit, the hub's phase, the signed line-up at level 150, the catalogue and a detail.
TEST(PlaneWarDriveTest, HubLineUpCatalogueAndDetailOfTheSampleSeason) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    options.player = "planewar";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("planewar-hub.drive", true));
    // Once after the start-up data and once when the hub opened.
    EXPECT_EQ(road.RequestsOf(303).size(), 2u);
    const std::vector<nlohmann::json> bouts = road.RequestsOf(301);
    ASSERT_EQ(bouts.size(), 2u);
    for (const nlohmann::json& r : bouts) EXPECT_EQ(r["operate"], 3);
    EXPECT_EQ(road.RequestsOf(300).size(), 2u);
}
