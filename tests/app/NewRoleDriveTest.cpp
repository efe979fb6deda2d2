#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// A brand-new role's first minutes: the opening comic with its subtitles, the opening story
// typed line by line, naming the role, then the main screen of a first game (the starters'
// power 600 at stage 1-1, the bottom bar's pages locked), then a feature's first opening with
// its note and story. The server hears each finished step once, in order, and the
// announcement once although both the note and the story showed it.
TEST(NewRoleDriveTest, ComicStoryNamingTipsAndAnAnnouncement) {
    SandboxClient::Options options;
    options.player = "newrole";
    options.timeout = std::chrono::seconds(90);
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("new-role.drive"));
    std::vector<int> steps, announced, named;
    for (const nlohmann::json& req : road.GameRequests()) {
        const nlohmann::json& request = req["request"];
        const int pktId = request.value("pktId", -1);
        if (pktId == 33) steps.push_back(request["guideId"].get<int>());
        if (pktId == 246) announced.push_back(request["id"].get<int>());
        if (pktId == 1) named.push_back(1);
    }
    EXPECT_EQ(steps, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(announced, std::vector<int>{322});
    EXPECT_EQ(named.size(), 1u);
}
