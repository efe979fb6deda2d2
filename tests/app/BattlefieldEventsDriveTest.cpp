#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The battlefield's events drive against the drafting sample player: seven draft picks and the
// closing popup, a battle into the recruit event, another into the blessing, and an awakening.
TEST(BattlefieldEventsDriveTest, TheDraftRecruitAndBlessingSendTheirPicks) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(150);
    options.player = "battlefield-draft";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("battlefield-events.drive", true));
    std::vector<std::pair<int, int>> answers;
    for (const nlohmann::json& r : road.RequestsOf(315)) answers.emplace_back(r["operate"].get<int>(), r["id"].get<int>());
    // Each pick takes the tapped slot of that state's offers; a battle start, the recruit (the
    // second card), another battle start, the blessing (the second offer), the awakening (the
    // first hero not yet awakened).
    const std::vector<std::pair<int, int>> expected{{101, 10001}, {102, 10003}, {103, 10005}, {104, 10004}, {105, 10006},
                                                    {106, 10008}, {107, 10007}, {99, 0},      {1, 2},       {2, 10004},
                                                    {99, 0},      {1, 4},       {4, 3},       {3, 10002}};
    EXPECT_EQ(answers, expected);
}
