#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "SandboxClient.h"
#include "core/BossHuoDongPacket.h"
#include "core/BossPacket.h"
#include "minigame/data/FeiJiGetRoleDataPacket.h"
#include "pvp/arena/model/JjcPacket.h"
#include "pvp/battlefield/model/ZhanChangPackets.h"
#include "pvp/campwar/model/ZhenYingBiWuPacket.h"

// The whole road played by the built client against the sandbox: boot screen, privacy, notice,
// tap to start, sign-in, server choice, link, loading screen, main scene.
namespace {

using nlohmann::json;

// From the boot screen to the account panel's user-name form (the shared roads of tests/drives/common).
const std::string kToSignIn = "use boot\nuse login-form\n";

std::string SignIn(const std::string& name, const std::string& password) {
    return "type UIRoot/Center/LoginPanel/Window/roleName " + name + "\n" +
           "type UIRoot/Center/LoginPanel/Window/passWord " + password + "\n" +
           "click UIRoot/Center/LoginPanel/Window/groupAgreement/checkAgreement\n"
           "click UIRoot/Center/LoginPanel/Window/BtnLogin\n";
}

// The server panel's enter button, then the loading screen until the main screen shows.
const std::string kToMainScene = "use enter-game\n";

const std::string kReturningToMain = kToSignIn + SignIn("player1", "pass1234") + kToMainScene +
                                     "waittext UIRoot/Center/MainPanel/top/txtName 5 沙盒勇者\n";

const std::string kRoleName = "UIRoot/Center/CreateRolePanel/Window/txtUserName";

// Types a name into the naming panel in place of what it holds, and presses create.
std::string NameRole(const std::string& name, int clear) {
    std::string steps = "type " + kRoleName + "\n";
    for (int i = 0; i < clear; ++i) steps += "key backspace\n";
    return steps + "type " + kRoleName + " " + name + "\n" + "click UIRoot/Center/CreateRolePanel/Window/btnCreate\n";
}

// What the client sends once the start-up data has ended (pd 1139), for a role of no progress.
std::vector<int> StartRequests() {
    return {BossHuoDongPacket().pktId, BossPacket().pktId, JjcPacket().pktId, ZhenYingBiWuPacket().pktId,
            ZhenYingBiWuPacket().pktId, KuangYeZhanChangDataPacket().pktId, FeiJiGetRoleDataPacket().pktId};
}

std::vector<json> OfConnection(const std::vector<json>& requests, int conn) {
    std::vector<json> out;
    for (const json& r : requests)
        if (r.value("conn", 0) == conn && r.contains("request")) out.push_back(r);
    return out;
}

const json* FirstWithPktId(const std::vector<json>& requests, int pktId) {
    for (const json& r : requests)
        if (r["request"].value("pktId", -99) == pktId) return &r;
    return nullptr;
}

// A port nothing listens on: bound by the system, then released.
int ClosedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        if (fd >= 0) close(fd);
        return 0;
    }
    close(fd);
    return ntohs(addr.sin_port);
}

// Each road is killed when it runs past its bound, so a hung client cannot hold up the suite.
SandboxClient::Options Bounded(SandboxClient::Options options = {}) {
    options.timeout = std::chrono::seconds(45);
    return options;
}

} // namespace

// The returning player's road: the account server's sign-in, then on the game server the login
// signed with the built-in key, the enter-world request and the start requests signed with the
// session key the server handed out in pd 1006.
TEST(RoadTest, ReturningPlayerReachesTheMainSceneWithEachRequestSignedWithTheRightKey) {
    SandboxClient road(Bounded());
    ASSERT_TRUE(road.Start()) << road.error();
    // A named role past the naming step: the intro's black cover opens and closes at once.
    const ProcessResult r = road.Run(kReturningToMain + "waitgone UIRoot/Center/BlackPanel 1\n"
                                                        "waitgone UIRoot/Center/CreateRolePanel 1\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();
    EXPECT_NE(road.Log().find("client: scene MainScene loaded"), std::string::npos);

    EXPECT_TRUE(SandboxClient::InOrder(road.AccountPaths(), {std::string("/")}));
    std::vector<int> wanted{0, 2};
    for (int id : StartRequests()) wanted.push_back(id);
    EXPECT_TRUE(SandboxClient::InOrder(road.GamePktIds(), wanted)) << json(road.GamePktIds()).dump();

    const std::vector<json> first = OfConnection(road.GameRequests(), 1);
    const json* login = FirstWithPktId(first, 0);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ((*login)["request"]["userName"], "player1");
    EXPECT_TRUE(SandboxClient::SignedWith((*login)["request"], road.DefaultKey()));
    bool afterEnter = false;
    int signedAfter = 0;
    for (const json& req : first) {
        if (req["request"].value("pktId", -99) == 2) afterEnter = true;
        if (!afterEnter) continue;
        EXPECT_TRUE(SandboxClient::SignedWith(req["request"], req["key"].get<std::string>())) << req.dump();
        EXPECT_FALSE(SandboxClient::SignedWith(req["request"], road.DefaultKey())) << req.dump();
        ++signedAfter;
    }
    EXPECT_GE(signedAfter, 1 + int(StartRequests().size()));
}

// The sandbox drops the link a while after the start data: one question, OK links again, logs in
// again with the packet counter going on, and the main screen stays.
TEST(RoadTest, DroppedLinkInTheMainSceneAsksOnceAndOkLogsInAgain) {
    // The first connection is dropped a while after its start requests; the second login brings
    // the role under another name, so the main screen shows when the client has logged in again.
    json firstLogin = json::parse(SandboxClient::WorldScriptWith("[]"))["rules"][0];
    ASSERT_EQ(firstLogin["on"], 0);
    json relogin = firstLogin;
    for (json& step : relogin["do"])
        if (step["send"].value("pd", 0) == 1001) step["send"]["c"] = "重连勇者";
    firstLogin["times"] = 1;
    const json drop = {{"on", FeiJiGetRoleDataPacket().pktId}, {"times", 1}, {"do", {{{"wait", 3}}, {{"drop", true}}}}};
    SandboxClient::Options options = Bounded();
    options.gameScript = SandboxClient::WorldScriptWith(json{drop, firstLogin, relogin}.dump());
    ASSERT_FALSE(options.gameScript.empty());
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    const ProcessResult r = road.Run(kReturningToMain +
                                     "waitfor UIRoot/Center/ConfirmPanel/Window/btnOK 30\n"
                                     "expect UIRoot/Center/ConfirmPanel/Window/txtDesc 网络连接断开,是否重新连接？\n"
                                     "wait 1\n"
                                     "click UIRoot/Center/ConfirmPanel/Window/btnOK\n"
                                     "waitgone UIRoot/Center/ConfirmPanel 10\n"
                                     // The reconnect indicator lasts only until the socket opens,
                                     // which can be the next frame; its show and removal are
                                     // tested in process.
                                     "waittext UIRoot/Center/MainPanel/top/txtName 20 重连勇者\n"
                                     "waitgone UIRoot/Center/ReLinkPanel 1\n"
                                     "wait 2\n"
                                     "waitgone UIRoot/Center/ConfirmPanel 1\n"
                                     "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();

    std::vector<json> requests = road.GameRequests();
    // The enter-world request went out with the role's name shown; give the sandbox its moment.
    for (int i = 0; i < 50 && !FirstWithPktId(OfConnection(requests, 2), 2); ++i) {
        road.sandbox().WaitForGameRequests(requests.size() + 1, std::chrono::milliseconds(100));
        requests = road.GameRequests();
    }
    const std::vector<json> first = OfConnection(requests, 1);
    const std::vector<json> second = OfConnection(requests, 2);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(OfConnection(requests, 3).empty()); // asked once, linked once more
    const json* login = FirstWithPktId(second, 0);
    ASSERT_NE(login, nullptr) << "no second login";
    int lastPin = 0;
    for (const json& req : first) lastPin = std::max(lastPin, req["request"].value("pIn", 0));
    EXPECT_GT((*login)["request"].value("pIn", 0), lastPin);
    EXPECT_TRUE(SandboxClient::SignedWith((*login)["request"], road.DefaultKey()));
    // Logged in again, the client enters the world at once without a loading screen.
    const json* enter = FirstWithPktId(second, 2);
    ASSERT_NE(enter, nullptr);
    EXPECT_TRUE(SandboxClient::SignedWith((*enter)["request"], (*enter)["key"].get<std::string>()));
    const std::string log = road.Log();
    EXPECT_EQ(log.find("client: scene MainScene loaded"), log.rfind("client: scene MainScene loaded"));
}

// Cancel on the same question leaves the game: the restart scene hands back to the boot screen.
TEST(RoadTest, DroppedLinkCancelReturnsToTheBootScreen) {
    SandboxClient::Options options = Bounded();
    options.gameScript = SandboxClient::WorldScriptWith(
        json{{{"on", FeiJiGetRoleDataPacket().pktId}, {"times", 1}, {"do", {{{"wait", 3}}, {{"drop", true}}}}}}.dump());
    ASSERT_FALSE(options.gameScript.empty());
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    const ProcessResult r = road.Run(kReturningToMain +
                                     "waitfor UIRoot/Center/ConfirmPanel/Window/btnCancel 30\n"
                                     "wait 1\n"
                                     "click UIRoot/Center/ConfirmPanel/Window/btnCancel\n"
                                     "waitfor UIRoot/Center/FirstPanel 30\n"
                                     "waitgone UIRoot/Center/MainPanel 1\n"
                                     "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();
    const std::string log = road.Log();
    const size_t main = log.find("client: scene MainScene loaded");
    ASSERT_NE(main, std::string::npos);
    const size_t restart = log.find("client: scene RestartScene loaded", main);
    ASSERT_NE(restart, std::string::npos) << log;
    EXPECT_NE(log.find("client: scene StartScene loaded", restart), std::string::npos);
    EXPECT_TRUE(OfConnection(road.GameRequests(), 2).empty());
}

// Failures on the road end on a screen that says what happened.
TEST(RoadTest, WrongPasswordStaysOnTheSignInScreenWithItsTip) {
    SandboxClient road(Bounded());
    ASSERT_TRUE(road.Start()) << road.error();
    const ProcessResult r = road.Run(kToSignIn + SignIn("player1", "wrong99") +
                                     "waittext UIRoot/Center/TipsPanel/txtDesc 10 账号密码错误\n"
                                     "waitfor UIRoot/Center/LoginPanel/Window/BtnLogin 1\n"
                                     "waitgone UIRoot/Center/LoginPanel2 1\n"
                                     "quit\n");
    EXPECT_EQ(r.exitCode, 0) << r.output << road.Log();
    EXPECT_TRUE(road.GameRequests().empty());
}

TEST(RoadTest, UnreachableGameServerSaysSoAndOffersToTryAgain) {
    SandboxClient road(Bounded());
    ASSERT_TRUE(road.Start()) << road.error();
    const int closed = ClosedPort();
    ASSERT_NE(closed, 0);
    road.sandbox().SetServerListGamePort(std::uint16_t(closed));
    const ProcessResult r = road.Run(kToSignIn + SignIn("player1", "pass1234") +
                                     "waitfor UIRoot/Center/LoginPanel2/Window/BtnLogin 20\n"
                                     "wait 1\n"
                                     "click UIRoot/Center/LoginPanel2/Window/BtnLogin\n"
                                     "waitfor UIRoot/Center/ConfirmPanel/Window/btnOK 30\n"
                                     "expect UIRoot/Center/ConfirmPanel/Window/txtDesc 网络连接断开,是否重新连接？\n"
                                     "quit\n");
    EXPECT_EQ(r.exitCode, 0) << r.output << road.Log();
    EXPECT_TRUE(road.GameRequests().empty());
}

// A bundle that stalls mid-body during the update is fetched again and the road goes on.
TEST(RoadTest, StalledBundleIsFetchedAgainAndTheRoadEndsInTheMainScene) {
    SandboxClient::Options options = Bounded();
    sandbox::ContentFault stall;
    stall.stallAfter = 100;
    stall.stallSeconds = 6;
    stall.times = 1;
    const std::string bundle = "/qvtDravikAndroidTap/1/VersionBundle/ui/mainpanel/mainpanel.ab";
    options.contentFaults[bundle] = stall;
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    const ProcessResult r = road.Run(kReturningToMain + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();
    const std::string log = road.Log();
    const size_t retry = log.find("Timeout and retring: ");
    ASSERT_NE(retry, std::string::npos) << log;
    EXPECT_NE(log.substr(retry, log.find('\n', retry) - retry).find("mainpanel.ab"), std::string::npos);
}

// A new player's road: the role still carries its id as its name, so the main screen covers
// itself and opens the naming panel. A name too long for the client's own check and one the
// server refuses keep the panel; a good one closes it and the cover, and the name shows.
TEST(RoadTest, NewPlayerNamesTheRoleOnTheMainScreen) {
    SandboxClient::Options options = Bounded();
    options.player = "new";
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    const ProcessResult r = road.Run(kToSignIn + SignIn("newcomer", "pass1234") + kToMainScene +
                                     "waitfor UIRoot/Center/BlackPanel 5\n"
                                     "waitfor UIRoot/Center/CreateRolePanel/Window/btnCreate 10\n"
                                     "wait 1\n" + NameRole("一二三四五六七", 0) +
                                     "waittext UIRoot/Center/TipsPanel/txtDesc 5 用户名长度不能超过6\n" +
                                     NameRole("已有名字", 7) +
                                     "waitfor UIRoot/Center/CreateRolePanel/Window/txtWarn 10\n" +
                                     NameRole("新勇者", 4) +
                                     "waitgone UIRoot/Center/CreateRolePanel 10\n"
                                     "waitgone UIRoot/Center/BlackPanel 5\n"
                                     "waittext UIRoot/Center/MainPanel/top/txtName 5 新勇者\n"
                                     "wait 2\n"
                                     "waitgone UIRoot/Center/CreateRolePanel 1\n"
                                     "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();

    std::vector<std::string> names;
    for (const json& req : road.GameRequests()) {
        const json& request = req["request"];
        if (request.value("pktId", -99) != 1) continue;
        names.push_back(request.value("userName", ""));
        EXPECT_EQ(request["templateId"], 80000001);
        EXPECT_TRUE(SandboxClient::SignedWith(request, req["key"].get<std::string>()));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"已有名字", "新勇者"}));
    std::vector<int> wanted{0, 2};
    for (int id : StartRequests()) wanted.push_back(id);
    wanted.insert(wanted.end(), {1, 1});
    EXPECT_TRUE(SandboxClient::InOrder(road.GamePktIds(), wanted)) << json(road.GamePktIds()).dump();
}

namespace {

// The sample world's reward messages after the start data: a tip, the light panel, then two full
// reward panels, the second queued while the first is open.
TEST(RoadTest, RewardResultsAfterTheStartDataOpenTheirPanelsInTurn) {
    SandboxClient::Options options = Bounded();
    options.player = "rewards";
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    const std::string full = "UIRoot/Center/GetRewardPanel";
    // The light panel lives a moment only, and the coin tip can wait behind the login's own tips:
    // catch the panel first (both results arrive in one batch), then the tip.
    const ProcessResult r = road.Run(kReturningToMain + "waitfor UIRoot/Center/GetRewardLightPanel 15\n"
                                     "waittext UIRoot/Center/TipsPanel/txtDesc 10 获得金币+150\n"
                                     "waitfor " + full + " 10\n"
                                     "wait 0.5\n"
                                     "expect " + full + "/Window/scroller/rewardGroup/BattleFourResultBar/grid/item0/txtNum 2\n"
                                     "click " + full + "/Mask\n"
                                     "wait 1\n"
                                     "waitfor " + full + " 15\n"
                                     "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();
}

} // namespace
