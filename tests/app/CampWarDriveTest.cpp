#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The camp war's sign-up day against the sample world's player `campwar`: the city map's
// button opens the sign-up screen, the squad editor saves two placed heroes, the war data after
// it shows the player signed up, and the task list opens.
TEST(CampWarDriveTest, SignsUpWithTheSavedSquads) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    options.player = "campwar";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("campwar-signup.drive", true));
    const std::vector<nlohmann::json> saves = road.RequestsOf(294);
    ASSERT_EQ(saves.size(), 1u);
    int placed = 0;
    for (const char* squad : {"duiwu1", "duiwu2", "duiwu3"}) {
        ASSERT_EQ(saves[0][squad].size(), 6u) << squad;
        for (const auto& index : saves[0][squad]) placed += index.get<int>() != 0;
    }
    EXPECT_EQ(placed, 3); // the main hero and the two placed
    EXPECT_EQ(saves[0]["duiwu1"][0], 1);
    EXPECT_TRUE(road.RequestsOf(295).empty());
}
