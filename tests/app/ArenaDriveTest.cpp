#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The ranked arena against the returning player, headless: the city map's arena button opens
// the opponents, the info and tier screens open and close, and a challenge replays its record
// and ends on the arena result with the points and coins won.
TEST(ArenaDriveTest, OpponentsInfoTiersAndAChallenge) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(150);
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("arena.drive", true));
    std::vector<std::pair<std::string, int>> asked;
    for (const auto& r : road.RequestsOf(7)) asked.emplace_back(r.value("roleId", "?"), r.value("operate", 0));
    ASSERT_GE(asked.size(), 3u);
    EXPECT_EQ(asked[0], (std::pair<std::string, int>{"", 4})) << "the start request";
    EXPECT_EQ(asked[1], (std::pair<std::string, int>{"", 4})) << "the screen's opening";
    EXPECT_EQ(asked.back(), (std::pair<std::string, int>{"30001", 2})) << "the challenge of the first row";
}
