/*
 * Checks the bridge between the game and its native host: requests go out through Call, and
 * answers return as callbacks naming an object, a method and a text. Answers wait in the shared
 * MainQueue until it is drained, so a caller is never re-entered from inside its own request.
 * FakeNativeBridge answers from a script, while DesktopNativeHost has built-in answers for the
 * desktop. The fixture collects whatever reaches the callback sink, in order.
 */
#include <gtest/gtest.h>

#include "platform/device/Clipboard.h"
#include "platform/device/DesktopNativeHost.h"
#include "platform/device/FakeNativeBridge.h"
#include "platform/device/UrlOpener.h"
#include "platform/runtime/MainQueue.h"
#include "support/LogCapture.h"

#include <memory>
#include <vector>

using plat::NativeCallback;

namespace {
struct NativeBridgeTest : ::testing::Test {
    std::vector<NativeCallback> received;
    // The queue is one instance for the whole process. Draining it first keeps answers left by an
    // earlier test out of this one.
    void SetUp() override { plat::MainQueue::Instance().Drain(); }
    // The sink holds a pointer to the fixture, so a bridge must not deliver anything after the
    // test has ended.
    void Install(plat::NativeBridge& bridge) {
        bridge.SetCallbackSink([this](const NativeCallback& c) { received.push_back(c); });
    }
};
} // namespace

TEST_F(NativeBridgeTest, FakeRecordsRequestsInjectsAndAnswersByScriptOnTheNextDrain) {
    plat::FakeNativeBridge bridge;
    Install(bridge);
    // A reply can be a fixed callback or a function of the request text, and the function may
    // return several callbacks for one request.
    bridge.SetAutoReply("getDeviceID", NativeCallback{"GameMain", "GetMobileMessage", "OnDeviceID%%abc"});
    bridge.SetAutoReply("OpenUrl", [](const std::string& text) {
        return std::vector<NativeCallback>{{"Web", "Opened", text}, {"Web", "Closed", ""}};
    });

    bridge.Call("GetNotchSize", "");
    bridge.Call("getDeviceID", "");
    bridge.Call("OpenUrl", "http://x/");
    // Requests are recorded whether or not a reply is scripted: GetNotchSize has none and is still
    // listed.
    EXPECT_EQ(bridge.RequestNames(), (std::vector<std::string>{"GetNotchSize", "getDeviceID", "OpenUrl"}));
    EXPECT_EQ(bridge.Requests()[2].text, "http://x/");
    EXPECT_TRUE(received.empty()) << "answers come later, not inside the call";

    // Inject delivers at once, without the queue, so this callback arrives ahead of the answers to
    // the earlier calls.
    bridge.Inject("GameMain", "OnSDKPayResult", "{}");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], (NativeCallback{"GameMain", "OnSDKPayResult", "{}"}));

    plat::MainQueue::Instance().Drain();
    EXPECT_EQ(received, (std::vector<NativeCallback>{{"GameMain", "OnSDKPayResult", "{}"},
                                                     {"GameMain", "GetMobileMessage", "OnDeviceID%%abc"},
                                                     {"Web", "Opened", "http://x/"},
                                                     {"Web", "Closed", ""}}));
}

TEST_F(NativeBridgeTest, AnswersForAGoneBridgeOrWithoutReceiverAreDropped) {
    // Held by pointer so that the bridge can be destroyed while its answer is still waiting in the
    // queue.
    auto bridge = std::make_unique<plat::FakeNativeBridge>();
    Install(*bridge);
    bridge->SetAutoReply("x", NativeCallback{"A", "B", "C"});
    bridge->Call("x", "");
    bridge.reset();
    plat::MainQueue::Instance().Drain();  // must not touch the destroyed bridge
    EXPECT_TRUE(received.empty());

    plat::FakeNativeBridge noSink;
    testsupport::LogCapture log;
    noSink.Inject("GameMain", "GetMobileMessage", "OnPlat%%8");
    // With no sink the callback cannot be delivered, and the log names its object and method so
    // that the loss can be traced.
    EXPECT_TRUE(log.Contains("GameMain.GetMobileMessage"));
}

TEST_F(NativeBridgeTest, DesktopHostAnswersStartUpQuestionsAndOpensUrls) {
    plat::UrlOpener urls;
    plat::DesktopDeviceFacts facts;
    // Only the device id is set here; the CAID and OAID answers expected below come from defaults.
    facts.deviceId = "dev-1";
    plat::DesktopNativeHost host(urls, facts);
    Install(host);
    testsupport::LogCapture log;
    // Eleven names give nine answers: InitSDK and QQLogin send no callback, and for QQLogin the
    // log says so.
    for (const char* name : {"GetNotchSize", "GetQQInstalled", "GetWeiXinInstalled", "getDeviceID",
                             "getCAID", "getChannelID", "getOAID", "InitSDK", "IAP", "shareQQ", "QQLogin"})
        host.Call(name, "");
    host.Call("OpenUrl", "https://example.com/privaterule/agreement.html");
    EXPECT_TRUE(received.empty());
    plat::MainQueue::Instance().Drain();

    std::vector<std::string> texts;
    for (const auto& c : received) {
        EXPECT_EQ(c.objectName, "GameMain");
        EXPECT_EQ(c.method, "GetMobileMessage");
        texts.push_back(c.text);
    }
    // Each text is an event name, "%%" and a value. Payment and sharing fail on the desktop, with
    // nothing after the separator.
    EXPECT_EQ(texts, (std::vector<std::string>{"OnGetNotchSize%%0", "OnQQInstalled%%false",
                                               "OnWeiXinInstalled%%false", "OnDeviceID%%dev-1",
                                               "OnGetCAID%%desktop-caid", "OnChannelID%%0",
                                               "OnGetOAID%%desktop-oaid", "OnPayFail%%", "OnShareFail%%"}));
    // OpenUrl goes to the UrlOpener and produces no callback of its own.
    EXPECT_EQ(urls.Opened(), (std::vector<std::string>{"https://example.com/privaterule/agreement.html"}));
    EXPECT_TRUE(log.Contains("Native request QQLogin has no desktop answer"));
}

TEST(DeviceClipboard, RecordsWhatWasCopied) {
    plat::Clipboard clipboard;
    EXPECT_EQ(clipboard.Text(), "");
    clipboard.Copy("10086");
    clipboard.Copy("invite-7");
    EXPECT_EQ(clipboard.Text(), "invite-7");
    // Text gives the latest copy, while Copied keeps the earlier one as well.
    EXPECT_EQ(clipboard.Copied().size(), 2u);
}
