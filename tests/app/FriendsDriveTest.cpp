#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The friend screen against the returning player: the friends tab with its count, a friend's
// details with a piece's tip and a comparison, the sparring row, the applications, the
// recommendations and a search, the blacklist; first a chat sender's menu and the sparring
// panel it opens.
TEST(FriendsDriveTest, PlayerMenuTabsSparringAndSearch) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("friends.drive", true));
    std::vector<std::pair<int, std::string>> asked;
    for (const auto& r : road.RequestsOf(11)) asked.emplace_back(r.value("operate", 0), r.value("roleId", ""));
    auto count = [&](int op) { return std::count_if(asked.begin(), asked.end(), [op](const auto& a) { return a.first == op; }); };
    // The main strip, the friend screen's first tab, the applications and the blacklist tabs.
    EXPECT_EQ(count(12), 4) << "one whole-data request per opening of a list tab, and the strip's";
    EXPECT_EQ(count(1), 1);
    const std::vector<std::pair<int, std::string>> finds{{11, "星河"}, {11, "Amy"}, {11, "月光"}};
    std::vector<std::pair<int, std::string>> seen;
    for (const auto& a : asked)
        if (a.first == 11) seen.push_back(a);
    EXPECT_EQ(seen, finds);
    const auto infos = road.RequestsOf(47);
    ASSERT_EQ(infos.size(), 1u) << "the info button asks once; browsing and comparing ask nothing";
    EXPECT_EQ(infos[0].value("roleName", ""), "Amy");
}
