#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SandboxClient.h"
#include "sandbox/AccountServer.h"

// The guest road on a build that offers the guest button (platform 4), headless: a guest account
// from the account server, its sign-in, a server chosen on the server panel's second zone page,
// and the main scene. The server list of that build names the newest server with a port nothing
// listens on, so the road reaches the game server only through the chosen one.
namespace {

using nlohmann::json;

TEST(GuestRoadTest, AGuestSignsInChoosesAServerOnTheSecondPageAndReachesTheMainScene) {
    SandboxClient::Options options;
    options.settings = {{"platId", 4}, {"buildFolder.4", "qvtDravikAndroidTap/"}};
    options.timeout = std::chrono::seconds(60);
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("guest.drive", true));

    // The guest registration, then the sign-in with the account it made, as the test build signs in.
    std::vector<json> account = road.AccountRequests();
    std::vector<std::string> paths = road.AccountPaths();
    EXPECT_TRUE(SandboxClient::InOrder(paths, {std::string("/YouKeReg"), std::string("/")})) << json(paths).dump();
    const json* signIn = nullptr;
    for (const json& r : account)
        if (r.value("path", "") == "/") signIn = &r;
    ASSERT_NE(signIn, nullptr);
    const auto query = sandbox::AccountServer::ParseQuery((*signIn).value("query", ""));
    EXPECT_EQ(query.count("nickName") ? query.at("nickName") : "", "ten0000001vk");
    EXPECT_EQ(query.count("quickReg") ? query.at("quickReg") : "", "ioslogin");

    // The game login speaks for a guest.
    const std::vector<json> logins = road.RequestsOf(0);
    ASSERT_FALSE(logins.empty());
    EXPECT_EQ(logins.front().value("userName", ""), "ten0000001vk");
    EXPECT_EQ(logins.front()["youke"], json(true)) << logins.front().dump();
    EXPECT_TRUE(SandboxClient::InOrder(road.GamePktIds(), {0, 2}));
}

} // namespace
