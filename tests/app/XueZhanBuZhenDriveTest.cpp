#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The blood arena line-up editor's drive file against the sample world's blood-arena player:
// the saved line-up of the start, a free hero deployed to the front row, a starter swapped with
// the back row's substitute, the save and its echo, a visit to the hero screen and back, and the
// save of the close.
TEST(XueZhanBuZhenDriveTest, EditsReachTheServerAsWholeLineUps) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    options.player = "pvp";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("xuezhan-buzhen.drive", true));
    const std::vector<nlohmann::json> saves = road.RequestsOf(269);
    ASSERT_EQ(saves.size(), 3u) << "the save button, the leaving to train a hero, then the close";
    for (const auto& s : saves) {
        EXPECT_EQ(s["zhenrong"], nlohmann::json({1, 5, 3, 0, 0}));
        EXPECT_EQ(s["qianpai"], nlohmann::json({4, 102, 0, 0}));
        EXPECT_EQ(s["houpai"], nlohmann::json({2, 0, 0, 0}));
    }
}
