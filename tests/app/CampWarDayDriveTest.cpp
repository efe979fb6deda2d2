#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The camp war's second day against the sample world's player `campwar-day2`: the city map's
// button opens the battle-day hub, its preparation door the map, and a deploy on road 1 sends
// the road and redraws the map from the war data that answers it.
TEST(CampWarDayDriveTest, ChoosesARoadOnThePreparationMap) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    options.player = "campwar-day2";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("campwar-day.drive", true));
    int roads = 0;
    for (const auto& r : road.RequestsOf(293))
        if (r["operate"] == 7) {
            ++roads;
            EXPECT_EQ(r["rank"], 1);
        }
    EXPECT_EQ(roads, 1);
}
