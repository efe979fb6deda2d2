#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The battlefield's drive file against the sample player at a Saturday noon: the reminder, the
// entry screen, the run hub with its six placed heroes, the versus screen, the replay skipped
// into the next-event panel, a blessing chosen, and the same road through the event copy's hub.
TEST(BattlefieldDriveTest, TheLineUpGoesOutAndTheVersusScreenAsksForTheBattle) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    options.player = "battlefield";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("battlefield-run.drive", true));
    const std::vector<nlohmann::json> lineUps = road.RequestsOf(314);
    ASSERT_EQ(lineUps.size(), 1u);
    EXPECT_EQ(lineUps[0]["duiwu"], nlohmann::json({10001, 10002, 10003, 10004, 10005, 10006}));
    std::vector<std::pair<int, int>> answers;
    for (const nlohmann::json& r : road.RequestsOf(315)) answers.emplace_back(r["operate"].get<int>(), r["id"].get<int>());
    EXPECT_EQ(answers, (std::vector<std::pair<int, int>>{{99, 0}, {1, 4}}));
    // The event copy's hub sends its own line-up and battle start.
    ASSERT_EQ(road.RequestsOf(321).size(), 1u);
    const std::vector<nlohmann::json> copyAnswers = road.RequestsOf(322);
    ASSERT_EQ(copyAnswers.size(), 1u);
    EXPECT_EQ(copyAnswers[0]["operate"], 99);
}

// The run hub's leave prompt: staying keeps the hub, leaving lands on the main screen with the run
// untouched on the server, and the city's battlefield continues it at the same battle.
TEST(BattlefieldDriveTest, TheLeavePromptSendsNothingAndTheRunWaits) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    options.player = "battlefield";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("battlefield-leave.drive", true));
    // Neither the prompt nor leaving asks anything of the run: no line-up, no answer, no start.
    EXPECT_TRUE(road.RequestsOf(314).empty());
    EXPECT_TRUE(road.RequestsOf(315).empty());
    // The state is asked at login and at each of the two openings of the entry screen.
    EXPECT_EQ(road.RequestsOf(313).size(), 3u);
}
