#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The pill, bond and extraction screens against the sample world, from the hero screen's growth
// tab: one strength pill used, two spare heroes extracted for bond value, then bond 1 opened
// through its story's first answer.
TEST(BondsDriveTest, APillTheExtractionAndTheFirstBondReachTheServer) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(90);
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("bonds.drive"));
    const std::vector<nlohmann::json> pills = road.RequestsOf(114), extractions = road.RequestsOf(34),
                                      bonds = road.RequestsOf(109);
    ASSERT_EQ(pills.size(), 1u);
    EXPECT_EQ(pills[0]["heroIndex"], 2);
    EXPECT_EQ(pills[0]["itemId"], 20019);
    EXPECT_EQ(pills[0]["num"], 1);
    ASSERT_EQ(extractions.size(), 1u);
    EXPECT_EQ(extractions[0]["lianhuaHeros"].size(), 2u);
    ASSERT_EQ(bonds.size(), 2u);
    EXPECT_EQ(bonds[0]["operate"], 2);
    EXPECT_EQ(bonds[0]["selectId"], 1);
    EXPECT_EQ(bonds[0]["jibanIndex"], 1);
    EXPECT_EQ(bonds[1]["operate"], 1);
    EXPECT_EQ(bonds[1]["heroIndex"], 2);
}
