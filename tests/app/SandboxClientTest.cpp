#include <gtest/gtest.h>

#include <fstream>

#include "SandboxClient.h"

namespace {

// The harness's plumbing: the client reads the generated settings, which name the running
// sandbox and the development key of the content tree it serves, and a drive file runs to its end.
TEST(SandboxClientTest, ClientRunsAgainstTheSandboxWithTheGeneratedSettings) {
    SandboxClient::Options options;
    options.clientArgs = {"--scene", "demo"};
    options.clientArgs = {"--scene", "demo"};
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    const auto& s = road.settings();
    EXPECT_EQ(s["cdnUrl"], road.sandbox().ContentUrl());
    EXPECT_EQ(s["loginUrl"], road.sandbox().AccountUrl());
    EXPECT_EQ(s["loginUrlReview"], road.sandbox().AccountUrl());
    EXPECT_EQ(s["loadServerFromServer"], true);
    EXPECT_EQ(s["publisherPublicKey"].get<std::string>().size(), 64u);
    EXPECT_EQ(road.DefaultKey().size(), 29u);
    // Other addresses on the build's content server (notices, say) move to the sandbox's.
    std::ifstream in(CLIENT_SOURCE_DIR "/res/settings.json");
    const auto built = nlohmann::json::parse(in);
    const std::string cdn = built.value("cdnUrl", "");
    for (const auto& [key, value] : built.items()) {
        if (value.is_string() && !cdn.empty() && value.get<std::string>().rfind(cdn, 0) == 0) {
            EXPECT_EQ(s[key], road.sandbox().ContentUrl() + value.get<std::string>().substr(cdn.size())) << key;
        }
    }

    const ProcessResult r = road.Run("waitfor UIRoot/DemoConfirm/Window/BtnOK\n"
                                     "click UIRoot/DemoConfirm/Window/BtnOK\n"
                                     "waittext UIRoot/DemoConfirm/Status 5 OK clicked\n"
                                     "quit\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(road.Log().find("settings from " + road.File("settings.json")), std::string::npos) << road.Log();
    EXPECT_TRUE(road.GameRequests().empty()); // the demo scene connects nowhere
}

// Road tests check requests in order with other requests (heartbeats, start requests) between.
TEST(SandboxClientTest, InOrderAllowsOthersBetweenButNotAnotherOrder) {
    const std::vector<int> seen{0, -1, 2, 33, 2};
    EXPECT_TRUE(SandboxClient::InOrder(seen, {0, 2}));
    EXPECT_TRUE(SandboxClient::InOrder(seen, {0, 2, 2}));
    EXPECT_TRUE(SandboxClient::InOrder(seen, {}));
    EXPECT_FALSE(SandboxClient::InOrder(seen, {2, 0}));
    EXPECT_FALSE(SandboxClient::InOrder(seen, {0, 2, 2, 2}));
    EXPECT_TRUE(SandboxClient::InOrder(std::vector<std::string>{"/ServerTime", "/"}, {"/"}));
}

// A road test's own rules come before the world's, so they can change one answer of the road.
TEST(SandboxClientTest, WorldScriptWithPutsTheTestsRulesFirst) {
    const auto script = nlohmann::json::parse(SandboxClient::WorldScriptWith(R"([{"on": 2, "times": 1, "do": [{"drop": true}]}])"));
    ASSERT_GE(script["rules"].size(), 3u);
    EXPECT_EQ(script["rules"][0]["times"], 1);
    EXPECT_EQ(script["rules"][1]["on"], 0); // then the world's login answer
    EXPECT_EQ(SandboxClient::WorldScriptWith("{"), "");
    EXPECT_EQ(SandboxClient::WorldScriptWith("[]", "ghost"), "");
}

} // namespace
