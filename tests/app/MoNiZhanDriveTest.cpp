#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The simulated battle against the returning player: a stake of 100 on the left camp, insurance
// bought from the reminder before the match, the replay inside the screen skipped to its
// result, and the support record with the fourth match and the three-win box claimed.
TEST(MoNiZhanDriveTest, SupportInsureReplayAndRecord) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(150);
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("monizhan.drive", true));
    std::vector<std::pair<int, int>> sent;
    for (const nlohmann::json& r : road.RequestsOf(296)) sent.emplace_back(r.value("operate", 0), r.value("num", 0));
    const std::vector<std::pair<int, int>> expected{{1, 100}, {2, 0}, {3, 0}, {4, 3}};
    EXPECT_EQ(sent, expected) << "support, insurance, the start once the uses showed, the claim";
    ASSERT_FALSE(road.RequestsOf(296).empty());
    EXPECT_EQ(road.RequestsOf(296).front()["camp"], 1);
}
