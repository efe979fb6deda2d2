#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The game connection of a brand-new role drops while its opening comic covers the screen with
// a full-screen mask: the reconnect question still shows above it and takes the tap on OK, and
// the role signs in again on a second connection.
TEST(ReconnectDriveTest, TheQuestionAnswersAboveTheOpeningComic) {
    using nlohmann::json;
    const json world = json::parse(SandboxClient::WorldScriptWith("[]", "newrole"));
    json login, enter;
    for (const json& rule : world["rules"]) {
        if (rule.value("on", json()) == 0 && login.is_null()) login = rule;
        if (rule.value("on", json()) == 2 && enter.is_null()) enter = rule;
    }
    ASSERT_FALSE(login.is_null());
    ASSERT_FALSE(enter.is_null());
    json steps = enter["do"];
    steps.push_back({{"wait", 1.5}}); // the comic is up by then
    steps.push_back({{"drop", true}});
    // The second sign-in names the role anew, so the drive sees that it arrived.
    json again = login;
    for (json& step : again["do"])
        if (step.contains("send") && step["send"].value("pd", 0) == 1001) step["send"]["c"] = "重连的新人";
    login["times"] = 1;
    const json rules = json::array({login, {{"on", 2}, {"times", 1}, {"do", steps}}, again});
    SandboxClient::Options options;
    options.player = "newrole";
    options.gameScript = SandboxClient::WorldScriptWith(rules.dump(), "newrole");
    ASSERT_FALSE(options.gameScript.empty());
    options.timeout = std::chrono::seconds(90);
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("reconnect-comic.drive", true));
    std::vector<int> secondConnection;
    for (const json& line : road.GameRequests())
        if (line.value("conn", 0) == 2 && line.contains("request")) secondConnection.push_back(line["request"].value("pktId", -99));
    EXPECT_TRUE(SandboxClient::InOrder(secondConnection, {0}));
}
