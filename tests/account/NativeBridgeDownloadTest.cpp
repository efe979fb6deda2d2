// What the native layer's helpers fetch over HTTP: the community-group file and the
// advertising-id activation, against the sandbox's content and account servers.
#include "SdkFixture.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "account/sdk/TapSDKManager.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/GameObject.h"
#include "sandbox/Sandbox.h"
#include "startup/UrlTool.h"
#include "support/LogCapture.h"

namespace {

// Runs a local sandbox and points the download addresses at it. Those addresses are static and
// outlive a test, so the destructor clears the content address and the activation setting for the
// tests that follow.
class NativeBridgeDownloadTest : public SdkFixture {
protected:
    NativeBridgeDownloadTest() {
        std::filesystem::create_directories(content.path() / "qvtDravikIOSOffical");
        sandbox::SandboxConfig config;
        config.root = content.path().string();
        config.world = CLIENT_SOURCE_DIR "/sandbox/world";
        config.gameScript = R"({"rules":[{"on":0,"do":[]}]})";
        sb = std::make_unique<sandbox::Sandbox>(config);
        std::string error;
        EXPECT_TRUE(sb->Start(&error)) << error;
        UrlTool::cdnUrl = sb->ContentUrl();
        MobileMessageTool::packageUrl = [] { return UrlTool::GetPackageUrl(); };
    }
    ~NativeBridgeDownloadTest() override {
        sb->Stop();
        UrlTool::cdnUrl.clear();
        GameSettings::Instance().Set("tapActivationUrl", "\"\"");
    }
    // Runs frames of zero length until the condition holds, which lets replies arrive without
    // moving game time on. After five seconds of real time it returns false, so a reply that never
    // comes fails the test instead of hanging it.
    bool Pump(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            Frame(0.0);
            std::this_thread::yield();
        }
        return true;
    }
    // The sandbox reports each account request as one JSON text; this keeps those for one path, in
    // the order they are listed.
    std::vector<nlohmann::json> AccountQueries(const std::string& path) const {
        std::vector<nlohmann::json> out;
        for (const std::string& line : sb->AccountRequests()) {
            nlohmann::json r = nlohmann::json::parse(line);
            if (r["path"] == path) out.push_back(r);
        }
        return out;
    }

    // Declared before sb, so it is destroyed after it and the served folder outlasts the server.
    testsupport::TempDir content;
    std::unique_ptr<sandbox::Sandbox> sb;
};

TEST_F(NativeBridgeDownloadTest, GroupFileFromThePackageFolderJoinsTheGroup) {
    const std::filesystem::path folder = content.path() / UrlTool::BuildFolderOf(game().platId);
    std::filesystem::create_directories(folder);
    // Three lines: the key used on Android, the group number, and the key used on iOS. With the
    // host set to iOS the request carries the second and third.
    std::ofstream(folder / "qqgroup.txt", std::ios::binary)
        << "AbCdEfGhIjKlMnOpQrStUvWxYz012345\r\n987654\r\n" << std::string(64, 'a');
    MobileMessageTool::hostOs = MobileMessageTool::HostOs::IOS;
    MobileMessageTool::AddQQGroupKey(&game());
    // The join request leaves only after the download has finished, so frames have to run until it
    // shows up.
    ASSERT_TRUE(Pump([&] { return !native().Requests().empty(); }));
    EXPECT_EQ(RequestLines(), std::vector<std::string>{"addQQGroup|987654|" + std::string(64, 'a')});
    EXPECT_EQ(game().dataPool->QQGroupKey, "AbCdEfGhIjKlMnOpQrStUvWxYz012345");
}

// Follows the whole chain: the native message stores the id and fires onAdvertisingId, Init asks
// /jihuo with that id, and the reply names the callback address, which is then called with the
// event's type and time.
TEST_F(NativeBridgeDownloadTest, ActivationCallsTheCallbackFoundByTheAdvertisingId) {
    GameSettings::Instance().Set("tapActivationUrl", "\"" + sb->AccountUrl() + "\"");
    // The reply's address already has a query, so the event's keys must be joined to it with "&".
    ASSERT_TRUE(sb->SetAccountReply("/jihuo", R"({"state":"1","DEEP_CALLBACK_URL":")" + sb->AccountUrl() +
                                                  R"(/cb?clickid=CLICK-SECRET"})"));
    ASSERT_TRUE(sb->SetAccountReply("/cb", R"({"ok":1})"));
    OnPhone(PlatDefine::Plat_NONE);
    game().dataPool->SetServerTime(1700000000999);
    TapSDKManager* tap = runtime().Create("TapSDK")->AddComponent<TapSDKManager>();
    // The hook is the link between the message and the activation; Init is not called directly
    // here.
    MobileMessageTool::onAdvertisingId = [] { TapSDKManager::Instance->Init(); };
    testsupport::LogCapture log;
    native().Inject("GameMain", "GetMobileMessage", "OnGetOAID%%OAID SECRET&1");
    ASSERT_TRUE(Pump([&] { return !AccountQueries("/cb").empty(); }));
    // The id is encoded: it cannot add query keys of its own.
    EXPECT_EQ(AccountQueries("/jihuo")[0]["query"], "oaid=" + plat::HttpClient::UrlEncode("OAID SECRET&1"));
    EXPECT_EQ(AccountQueries("/cb")[0]["query"], "clickid=CLICK-SECRET&event_type=1&event_timestamp=1700000000");
    EXPECT_EQ(tap->deepcallbackurl, sb->AccountUrl() + "/cb?clickid=CLICK-SECRET");
    // Waits for the last log line of the chain, so that the search below covers it too. Both the
    // id and the click id contain SECRET, and neither may be logged.
    ASSERT_TRUE(Pump([&] { return log.Contains("deep call back result:"); }));
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

TEST_F(NativeBridgeDownloadTest, ActivationStopsUnlessTheLookupSaysOne) {
    GameSettings::Instance().Set("tapActivationUrl", "\"" + sb->AccountUrl() + "\"");
    ASSERT_TRUE(sb->SetAccountReply("/jihuo", R"({"state":"0","DEEP_CALLBACK_URL":"http://127.0.0.1:1/cb"})"));
    OnPhone(PlatDefine::Plat_NONE);
    game().oaid = "o1";
    TapSDKManager* tap = runtime().Create("TapSDK")->AddComponent<TapSDKManager>();
    testsupport::LogCapture log;
    tap->Init();
    // This line shows that the reply has been handled; checking the empty address any earlier
    // would prove nothing.
    ASSERT_TRUE(Pump([&] { return log.Contains("Activation lookup state 0"); }));
    EXPECT_EQ(tap->deepcallbackurl, "");
    // Off its builds the lookup is never made.
    OnPhone(PlatDefine::Plat_IOS_Offical);
    tap->Init();
    Frame(0.0);
    // The single lookup is the one from the first Init.
    EXPECT_EQ(AccountQueries("/jihuo").size(), 1u);
}

} // namespace
