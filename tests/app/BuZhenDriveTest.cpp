#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The line-up editor's drive file against the sample world: the editor from the bottom bar with
// the three heroes on their slots, a card placed on slot 3 and the server's push showing it
// there, the button tips on the list and the card reported as they are pressed, and the rename
// dialog refusing five characters.
TEST(BuZhenDriveTest, PlaceFromTheListThenRefuseALongName) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(90);
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("buzhen.drive"));
    const std::vector<nlohmann::json> placed = road.RequestsOf(23), renamed = road.RequestsOf(330);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]["operate"], 1);
    EXPECT_EQ(placed[0]["pos"], 3);
    EXPECT_EQ(placed[0]["heroIndex"], 4);
    EXPECT_EQ(placed[0]["id"], 0);
    EXPECT_TRUE(renamed.empty()); // the refused name is never sent
    // The list's tips went with the card tap, the place button's with the place button.
    std::vector<int> seen;
    for (const nlohmann::json& t : road.RequestsOf(248))
        if (t.value("id", 0) != 8) seen.push_back(t.value("id", 0)); // 8 is the bottom bar's
    EXPECT_EQ(seen, (std::vector<int>{34, 86, 62, 79, 87}));
}
