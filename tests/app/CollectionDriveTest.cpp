#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The collection's drive file against the sample world: the catalogue, a hero placed in an empty
// hall slot through the picker and the server's push filling it, a skin catalogue hero's skins
// with the default look put back on, an enemy's info, and the hero screen's skin button opening
// the skins of the hero it shows.
TEST(CollectionDriveTest, HallPlacementSkinsAndEnemies) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(90);
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("collection.drive", true));
    const std::vector<nlohmann::json> placed = road.RequestsOf(111), skins = road.RequestsOf(268);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]["id"], 1);
    EXPECT_EQ(placed[0]["operate"], 2);
    EXPECT_EQ(placed[0]["caoId"], 3);
    EXPECT_EQ(placed[0]["heroIndex"], 4);
    ASSERT_EQ(skins.size(), 1u);
    EXPECT_EQ(skins[0]["pifuId"], 0);
    EXPECT_EQ(skins[0]["heroIndex"], 2);
    EXPECT_EQ(skins[0]["operate"], 2);
}
