#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The ranked arena with a season reward waiting, headless: the season result opens over the
// arena and is claimed, the day's three challenges are fought row by row and the box they
// unlock is claimed, in that order of requests.
TEST(ArenaSeasonDriveTest, SeasonClaimThreeChallengesAndTheDailyBox) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(240);
    options.player = "arena-season";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("arena-season.drive", true));
    std::vector<std::pair<int, std::string>> acts; // the screen's own requests, the data asks left out
    for (const auto& r : road.RequestsOf(7))
        if (r.value("operate", 0) != 4) acts.emplace_back(r.value("operate", 0), r.value("roleId", "?"));
    const std::vector<std::pair<int, std::string>> wanted{{3, ""}, {2, "30001"}, {2, "30002"}, {2, "30003"}, {6, ""}};
    EXPECT_EQ(acts, wanted);
}
