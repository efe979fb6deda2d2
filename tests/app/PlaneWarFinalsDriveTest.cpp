#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The plane-war finals' drive file against the sample finals day (21st, evening 2 open for
// bets): the board on its evening, a bet popup, the support mails and a claim, the hall of fame
// of season 4, the titles with their level-up and both rankings.
TEST(PlaneWarFinalsDriveTest, BoardBetMailsHallTitlesAndRankingsOfTheFinalsDay) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(150);
    options.player = "planewar-finals";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("planewar-finals.drive", true));
    bool betAsked = false;
    for (const nlohmann::json& r : road.RequestsOf(301)) betAsked = betAsked || (r["operate"] == 4 && r["rank"] == 26);
    EXPECT_TRUE(betAsked) << "the bet popup asks for its bout";
    bool claimed = false;
    for (const nlohmann::json& r : road.RequestsOf(300)) claimed = claimed || r["operate"] == 2;
    EXPECT_TRUE(claimed);
    std::vector<int> hall;
    for (const nlohmann::json& r : road.RequestsOf(307)) hall.push_back(r["operate"].get<int>() * 10 + r["index"].get<int>());
    EXPECT_EQ(hall, (std::vector<int>{30, 14})) << "the past seasons, then season 4";
    const auto ranks = road.RequestsOf(20);
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(ranks[0]["rankId"], 12);
    EXPECT_EQ(ranks[1]["rankId"], 13);
}
