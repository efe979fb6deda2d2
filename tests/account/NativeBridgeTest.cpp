// The game's side of the native layer: the pay cover, the general callback, the notch and the
// community-group join.
#include "SdkFixture.h"

#include "core/DataPool.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/localStorage.h"
#include "support/LogCapture.h"

namespace {

using Ev = GameEventTypeDefine;

// Plays native messages into the game and reads back what the game sends, raises as events or
// stores on its root.
class NativeBridgeTest : public SdkFixture {
protected:
    // A test names its own service contact; the sign-in tests of the binary read the shipped one.
    ~NativeBridgeTest() override { GameSettings::Instance().Load(GameSettings::DefaultFile()); }
    // A message is a code, "%%" and a parameter, and goes to the method GetMobileMessage of the
    // object GameMain.
    void Callback(const std::string& text) { native().Inject("GameMain", "GetMobileMessage", text); }
};

// Request and platform decide together: WeChat pay raises the cover on Plat_NONE but not on the
// two channel platforms, and opening a link does not raise it even on a store build.
TEST_F(NativeBridgeTest, PayRequestsOfStoreBuildsRaiseTheCoverBeforeTheyLeave) {
    struct Case {
        PlatDefine plat;
        const char* request;
        bool cover;
    };
    const Case cases[] = {
        {PlatDefine::Plat_IOS_Offical, MobileMessageTool::Request_IAP, true},
        {PlatDefine::Plat_NONE, MobileMessageTool::Request_Alipay, true},
        {PlatDefine::Plat_NONE, MobileMessageTool::Request_WeChatPay, true},
        {PlatDefine::Plat_QuDao, MobileMessageTool::Request_WeChatPay, false},
        {PlatDefine::Plat_RedovEda, MobileMessageTool::Request_WeChatPay, false},
        {PlatDefine::Plat_IOS_Offical, MobileMessageTool::Request_OpenUrl, false},
    };
    for (const Case& c : cases) {
        // Emptied for each row, so that a count of 0 at the cover means this row's request has not
        // left yet.
        native().ClearRequests();
        std::vector<size_t> sentAtCover;
        // Notes how many requests had gone out when the cover came up. One entry of 0 proves that
        // it came up once and before the request; an empty list proves that it stayed down.
        MobileMessageTool::raisePayCover = [&] { sentAtCover.push_back(native().Requests().size()); };
        game().platId = c.plat;
        MobileMessageTool::SendMessage(c.request, "order");
        EXPECT_EQ(sentAtCover, c.cover ? std::vector<size_t>{0} : std::vector<size_t>{}) << c.request << int(c.plat);
        EXPECT_EQ(RequestLines(), std::vector<std::string>{std::string(c.request) + "|order"});
    }
}

TEST_F(NativeBridgeTest, CallbackCodesRaiseTheirEventsWithTheParameter) {
    // Only the listed events are recorded. Nine messages go in and seven events come out: OnADPay
    // and the unknown code raise none of these.
    Record({Ev::PaySuccess, Ev::PayFail, Ev::OnQQLogin, Ev::OnWeixinLogin, Ev::ShareSuccess, Ev::ShareFail,
            Ev::CheckPaymentQueue});
    for (const char* msg : {"OnPaySuccess%%", "OnPayFail%%x", "OnQQLogin%%oq", "OnWeiXinLogin%%ow", "OnShareSuccess%%",
                            "OnShareFail%%", "OnCheckPaymentQueue%%", "OnADPay%%1", "Unknown%%2"})
        Callback(msg);
    // Builds the "number:parameter" text in which the fixture records an event.
    const auto id = [](int e, const char* t) { return std::to_string(e) + ":" + t; };
    EXPECT_EQ(events, (std::vector<std::string>{id(Ev::PaySuccess, ""), id(Ev::PayFail, "x"), id(Ev::OnQQLogin, "oq"),
                                                id(Ev::OnWeixinLogin, "ow"), id(Ev::ShareSuccess, ""),
                                                id(Ev::ShareFail, ""), id(Ev::CheckPaymentQueue, "")}));
}

TEST_F(NativeBridgeTest, IAPErrorFailsThePaymentAndExplainsWithTheServiceContact) {
    // Settings hold JSON text, so a string value needs quotes of its own inside the C++ literal.
    GameSettings::Instance().Set("customerServiceQQ", "\"12345\"");
    Record({Ev::PayFail});
    // One message has two effects: the payment fails for whoever waits on it, and a dialog tells
    // the player why. The dialog text ends with the number set above.
    Callback("OnIAPError%%");
    EXPECT_EQ(events, std::vector<std::string>{std::to_string(Ev::PayFail) + ":"});
    ASSERT_EQ(ui().confirms.size(), 1u);
    const auto& c = ui().confirms[0];
    EXPECT_EQ(c.desc, "尚有未完成的订单正在进行中，请尝试重新启动游戏。之前的订单充值到账之后方可继续充值，如果多次重试未到账请联系客服QQ:12345");
    EXPECT_EQ(c.title, "提示");
    EXPECT_EQ(c.ok, "确认");
    EXPECT_EQ(c.cancel, "取消");
    // Pressing OK must still work when the dialog was opened without a handler.
    ui().PressOK(); // no action of its own
}

// An id may be logged only as an ellipsis and its last four characters: IDFA-0000-SECRET-9A1B
// appears as …9A1B. Every id has SECRET in its middle, so one search finds any longer excerpt.
TEST_F(NativeBridgeTest, DeviceFactsFillTheRootAndNeverReachTheLogWhole) {
    testsupport::LogCapture log;
    int tapInits = 0;
    // Four ids arrive below, but only OnGetOAID may fire this hook, hence the count of 1.
    MobileMessageTool::onAdvertisingId = [&] { ++tapInits; };
    Callback("OnDeviceID%%IDFA-0000-SECRET-9A1B");
    Callback("OnGetCAID%%CAID-SECRET-77C2");
    Callback("OnGetOAID%%OAID-SECRET-5D3E");
    Callback("OnAndroidID%%ANDROID-SECRET-4F0A");
    // The flag is read without regard to case.
    Callback("OnQQInstalled%%TRUE");
    Callback("OnWeiXinInstalled%%false");
    Callback("OnChannelID%%42494C4942494C49");
    Callback("OnClientVer%%2.3.4");
    Callback("OnAdTag%%brevamailiang");
    EXPECT_EQ(game().imei, "IDFA-0000-SECRET-9A1B");
    EXPECT_EQ(game().caid, "CAID-SECRET-77C2");
    EXPECT_EQ(game().oaid, "OAID-SECRET-5D3E");
    EXPECT_EQ(game().androidID, "ANDROID-SECRET-4F0A");
    EXPECT_EQ(tapInits, 1);
    EXPECT_TRUE(game().ifQQinstalled);
    EXPECT_FALSE(game().ifWeiXinInstalled);
    EXPECT_EQ(game().channelId, "42494C4942494C49");
    EXPECT_EQ(game().clientVer, "2.3.4");
    EXPECT_EQ(game().adTag, "brevamailiang");
    EXPECT_TRUE(log.Contains("IDFA:…9A1B"));
    EXPECT_TRUE(log.Contains("androidID:…4F0A"));
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

// The whole parameter has to be a number. The empty text and "8x" leave the platform as it was, so
// the leading 8 of "8x" is not taken; a plain "8" selects Plat_RedovEda.
TEST_F(NativeBridgeTest, OnPlatTakesADecimalNumberAndIgnoresAnythingElse) {
    testsupport::LogCapture log;
    game().platId = PlatDefine::Plat_IOS_Offical;
    Callback("OnPlat%%");
    Callback("OnPlat%%8x");
    EXPECT_EQ(game().platId, PlatDefine::Plat_IOS_Offical);
    Callback("OnPlat%%8");
    EXPECT_EQ(game().platId, PlatDefine::Plat_RedovEda);
    EXPECT_TRUE(log.Contains("OnPlat:8"));
}

// The first message is converted and stored: on this screen 90 is scaled by 2/3 to 60. From then
// on the stored height is used as it stands and the message's number is ignored.
TEST_F(NativeBridgeTest, NotchHeightIsConvertedOnceAndAStoredHeightWins) {
    runtime().input().SetScreenSize(1080, 1920);
    Callback("OnGetNotchSize%%90");
    EXPECT_EQ(localStorage::getItem("NotichHeight"), "60");
    EXPECT_EQ(game().notchSize.y, 60.0f);
    EXPECT_EQ(game().notchSize.x, 0.0f);
    // Converted, this would give 80; the stored 60 stays.
    Callback("OnGetNotchSize%%120");
    EXPECT_EQ(localStorage::getItem("NotichHeight"), "60");
    EXPECT_EQ(game().notchSize.y, 60.0f);

    localStorage::setItem("NotichHeight", "30"); // the player's slider
    Callback("OnGetNotchSize%%90");
    // The stored 30 is taken without scaling, so it is already in the game's own units.
    EXPECT_EQ(game().notchSize.y, 30.0f);
}

// The file's lines are the Android key, the group number and the iOS key. iOS sends the number
// with the third line, and Android sends only the first.
TEST_F(NativeBridgeTest, GroupFileJoinsByThePhoneSystem) {
    const std::string file = "AbCdEfGhIjKlMnOpQrStUvWxYz012345\r\n123456789\r\n" + std::string(64, 'e');
    MobileMessageTool::hostOs = MobileMessageTool::HostOs::IOS;
    EXPECT_TRUE(MobileMessageTool::JoinQQGroup(file));
    MobileMessageTool::hostOs = MobileMessageTool::HostOs::Android;
    EXPECT_TRUE(MobileMessageTool::JoinQQGroup(file));
    MobileMessageTool::hostOs = MobileMessageTool::HostOs::None;
    // Without a phone system the file still counts as read and the result is true, but no request
    // is sent: three calls, two requests.
    EXPECT_TRUE(MobileMessageTool::JoinQQGroup(file));
    EXPECT_EQ(RequestLines(), (std::vector<std::string>{"addQQGroup|123456789|" + std::string(64, 'e'),
                                                        "addQQGroup|AbCdEfGhIjKlMnOpQrStUvWxYz012345"}));
    EXPECT_EQ(game().dataPool->QQGroupNumber, "123456789");
    EXPECT_EQ(game().dataPool->QQGroupIOSKey, std::string(64, 'e'));

    // A cut-short file keeps the group we had and joins nothing.
    native().ClearRequests();
    MobileMessageTool::hostOs = MobileMessageTool::HostOs::Android;
    // The values are taken over only when the whole file can be read; otherwise 42 would have
    // replaced the stored number.
    EXPECT_FALSE(MobileMessageTool::JoinQQGroup("OnlyTheKey\r\n42"));
    EXPECT_TRUE(native().Requests().empty());
    EXPECT_EQ(game().dataPool->QQGroupNumber, "123456789");
}

// The text is the scheme, the server's ip and its payport, then the path, and after a bar the
// order string exactly as passed in.
TEST_F(NativeBridgeTest, PayTextsNameTheServersPayPortAndFollowTheSchemeSetting) {
    StaticServerListVo server;
    server.ip = "10.0.0.5";
    server.payport = 12001;
    EXPECT_EQ(MobileMessageTool::PayText(server, "ziji", "u1ABCDE1ABCDE6ABCDE3"), "http://10.0.0.5:12001/ziji|u1ABCDE1ABCDE6ABCDE3");
    GameSettings::Instance().Set("payScheme", "\"https\"");
    EXPECT_EQ(MobileMessageTool::PayText(server, "wx", "o"), "https://10.0.0.5:12001/wx|o");
    GameSettings::Instance().Set("payScheme", "\"gopher\""); // anything else: plain http
    EXPECT_EQ(MobileMessageTool::PayText(server, "zfb", "o"), "http://10.0.0.5:12001/zfb|o");
    GameSettings::Instance().Set("payScheme", "\"http\"");
}

} // namespace
