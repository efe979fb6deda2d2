#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// A camp-war match replayed from the battle log of player `campwar-day2`: the log and the
// replay list fill from the day's log, and a row's replay plays the three battles of the
// match, each ending on its round popup.
TEST(CampWarReplayDriveTest, PlaysTheThreeBattlesOfALoggedMatch) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(180);
    options.player = "campwar-day2";
    SandboxClient client(options);
    ASSERT_TRUE(client.PlayDriveFile("campwar-replay.drive", true));
    int replays = 0;
    for (const auto& r : client.RequestsOf(293))
        if (r["operate"] == 8) {
            ++replays;
            EXPECT_EQ(r["rank"], 1) << "the row's log index";
        }
    EXPECT_EQ(replays, 1);
}
