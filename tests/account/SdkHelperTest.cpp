// The channel aggregator's routing, the single SDK wrappers and the RedovEda answers.
#include "SdkFixture.h"

#include <regex>

#include "account/AccountFeature.h"
#include "core/FeatureRegistry.h"
#include "account/sdk/AggregatorLibrary.h"
#include "account/sdk/BiliBiliSDKManager.h"
#include "account/sdk/HuaWeiSDKManager.h"
#include "account/sdk/LeWanSDKHelper.h"
#include "account/sdk/NorvelSDKHelper.h"
#include "account/sdk/RedovEdaSDKHelper.h"
#include "account/sdk/SdkCommon.h"
#include "account/sdk/SDKHelper.h"
#include "account/sdk/TpfSdk_callback.h"
#include "account/sdk/YSDKManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/SDKManager.h"
#include "core/TimeLine.h"
#include "platform/templates/ComponentRegistry.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "platform/runtime/GameObject.h"
#include "startup/config/StaticChongZhiPool.h"
#include "support/LogCapture.h"

namespace {

using Ev = GameEventTypeDefine;

// The aggregator's library as calls written out: "name(arg,arg,...)", context first.
class FakeAggregator : public AggregatorLibrary {
public:
    std::vector<std::string> calls;
    // The name arrives with its bracket already open, so the first argument follows it directly
    // and later ones get a comma: "login(" with "7" and "Loginwx" becomes "login(7,Loginwx)".
    void Add(std::string name, std::initializer_list<std::string> args) {
        for (const std::string& a : args) name += (name.back() == '(' ? "" : ",") + a;
        calls.push_back(name + ")");
    }
    static std::string N(int v) { return std::to_string(v); }
    void login(Context c, const std::string& p) override { Add("login(", {N(int(c)), p}); }
    void logout(Context c, const std::string& p) override { Add("logout(", {N(int(c)), p}); }
    void exit(Context c, const std::string& r, const std::string& l) override { Add("exit(", {N(int(c)), r, l}); }
    void setLoginListener(Context c, const std::string& r, const std::string& l) override {
        Add("setLoginListener(", {N(int(c)), r, l});
    }
    void pay(Context c, const std::string& r, int32_t price, const std::string& unit, int32_t count,
             const std::string& info, const std::string& url, const std::string& l) override {
        Add("pay(", {N(int(c)), r, N(price), unit, N(count), info, url, l});
    }
    void charge(Context c, const std::string& r, const std::string& item, int32_t price, int32_t count,
                const std::string& info, const std::string& url, const std::string& l) override {
        Add("charge(", {N(int(c)), r, item, N(price), N(count), info, url, l});
    }
    void setRoleData(Context c, const std::string& id, const std::string& name, const std::string& level,
                     const std::string& zone, const std::string& zoneName) override {
        Add("setRoleData(", {N(int(c)), id, name, level, zone, zoneName});
    }
    void setData(Context c, const std::string& key, const std::string& value) override {
        Add("setData(", {N(int(c)), key, value});
    }
    void extend(Context c, const std::string& data, const std::string& r, const std::string& l) override {
        Add("extend(", {N(int(c)), data, r, l});
    }
};

class SdkHelperTest : public SdkFixture {
protected:
    SdkHelperTest() {
        GameSettings& s = GameSettings::Instance();
        // Each value carries its own quotes; the tests put the same digits without them into
        // channelId. A code that matches none of these settings takes the aggregator's own route,
        // as the last row of the routing test does.
        s.Set("channel.HuaWei", "\"4855415745493031\"");
        s.Set("channel.YingYongBao", "\"59494E4759425430\"");
        s.Set("channel.BiliBili", "\"42494C4942494C49\"");
        s.Set("channel.HuYu", "\"4855595530303031\"");
        // The static pointer refers to a member of this fixture, so the destructor must clear it
        // before the next test runs. The handle 7 is just a recognisable number that comes back as
        // the first argument of the recorded calls.
        AggregatorLibrary::installed = &library;
        AggregatorLibrary::activityHandle = 7;
    }
    ~SdkHelperTest() override {
        AggregatorLibrary::installed = nullptr;
        AggregatorLibrary::activityHandle = 0;
    }
    // Both halves of what an operation did: bridge requests and library calls.
    std::vector<std::string> Did() {
        // Requests come first and library calls second, whatever their real order was. Both logs
        // are emptied, so each call reports just what happened since the previous one.
        std::vector<std::string> all = RequestLines();
        all.insert(all.end(), library.calls.begin(), library.calls.end());
        native().ClearRequests();
        library.calls.clear();
        return all;
    }

    FakeAggregator library;
    HuaWeiSDKManager huaWei;
    YSDKManager ysdk;
    BiliBiliSDKManager bili;
};

TEST_F(SdkHelperTest, AggregatorRoutesEachOperationByChannel) {
    OnPhone(PlatDefine::Plat_QuDao);
    SDKHelper helper;
    ASSERT_TRUE(helper.enable);
    int covers = 0;
    MobileMessageTool::raisePayCover = [&] { ++covers; };
    Record({Ev::QuDaoLogout});
    const std::string storePay = R"(WeChatPay|{"unitPrice":600,"unitName":"钻石","count":1,"callBackInfo":"info","callBackUrl":"https://pay"})";
    // One row holds what each operation must leave behind on the bridge and in the library
    // together; an empty list means that the operation touched neither.
    struct Case {
        const char* channel;
        std::vector<std::string> login, logout, exit, listener, pay, charge, roleData, extend;
    };
    // The first three rows are store channels, which sign in and pay over the bridge. The first of
    // them also drops charge, role data and extend, while the other two pass these to the library.
    // The last code matches no setting, so its operations all go to the library.
    const std::vector<Case> cases = {
        {"4855415745493031", {"QQLogin|"}, {}, {}, {}, {storePay}, {}, {}, {}},
        {"59494E4759425430", {"QQLogin|Loginwx"}, {"Logout|"}, {}, {}, {storePay},
         {"charge(7,GameMain,钻石,600,1,info,https://pay,OnSDKChargeResult)"},
         {"setRoleData(7,r1,name,3,2,二区)"}, {"extend(7,d,GameMain,OnSDKExtendResult)"}},
        {"42494C4942494C49", {"QQLogin|"}, {}, {"EXIT|"}, {}, {storePay},
         {"charge(7,GameMain,钻石,600,1,info,https://pay,OnSDKChargeResult)"},
         {"setRoleData(7,r1,name,3,2,二区)"}, {"extend(7,d,GameMain,OnSDKExtendResult)"}},
        {"0000000000000001", {"login(7,Loginwx)"}, {"logout(7,Logout)"}, {"exit(7,GameMain,OnSDKExitResult)"},
         {"setLoginListener(7,GameMain,OnSDKLoginResult)"},
         {"pay(7,GameMain,600,钻石,1,info,https://pay,OnSDKPayResult)"},
         {"charge(7,GameMain,钻石,600,1,info,https://pay,OnSDKChargeResult)"},
         {"setRoleData(7,r1,name,3,2,二区)"}, {"extend(7,d,GameMain,OnSDKExtendResult)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        // The helper was made before any channel was set and serves all four rows, so the route
        // must be chosen at each call from the current channelId.
        game().channelId = c.channel;
        helper.Login("Loginwx");
        EXPECT_EQ(Did(), c.login);
        helper.Logout("Logout");
        EXPECT_EQ(Did(), c.logout);
        helper.Exit();
        EXPECT_EQ(Did(), c.exit);
        helper.SetLoginListener();
        EXPECT_EQ(Did(), c.listener);
        covers = 0;
        helper.Pay(600, "钻石", 1, "info", "https://pay");
        EXPECT_EQ(Did(), c.pay);
        EXPECT_EQ(covers, 1);
        helper.Charge("钻石", 600, 1, "info", "https://pay");
        EXPECT_EQ(Did(), c.charge);
        helper.SetRoleData("r1", "name", "3", "2", "二区");
        EXPECT_EQ(Did(), c.roleData);
        helper.Extend("d");
        EXPECT_EQ(Did(), c.extend);
    }
    // Huawei and bilibili sign out at once, without asking their SDKs; exits ask the player.
    EXPECT_EQ(events.size(), 2u);
    // The two questions come from the first two rows, whose exit lists are empty; the third row
    // sends EXIT and the fourth calls the library instead.
    EXPECT_EQ(ui().ConfirmCount("是否退出游戏"), 2);
}

TEST_F(SdkHelperTest, AggregatorPaysWithoutTheCoverOnHuYu) {
    OnPhone(PlatDefine::Plat_QuDao);
    SDKHelper helper;
    int covers = 0;
    MobileMessageTool::raisePayCover = [&] { ++covers; };
    game().channelId = "4855595530303031";
    // This channel pays through the library like an unlisted one, but must leave raisePayCover
    // uncalled.
    helper.Pay(100, "钻石", 2, "i", "u");
    EXPECT_EQ(covers, 0);
    EXPECT_EQ(Did(), std::vector<std::string>{"pay(7,GameMain,100,钻石,2,i,u,OnSDKPayResult)"});
}

TEST_F(SdkHelperTest, RoleDataCarriesTheKeyInsideOnlyForStoreChannels) {
    OnPhone(PlatDefine::Plat_QuDao);
    SDKHelper helper;
    game().channelId = "4855415745493031";
    helper.SetData("entergame", "勇者", "5", "2", "二区", "300", "1700000000", "1");
    // Comparing text instead of parsed JSON pins the order of the keys as well, with key at the
    // end for this channel.
    EXPECT_EQ(LastText("SetData"), R"({"roleId":"1","roleName":"勇者","roleLevel":"5","zoneId":"2","zoneName":"二区","balance":"300","vip":"1","partyName":"无帮派","roleCTime":"1700000000","roleLevelMTime":"1","key":"entergame"})");
    Did();
    game().channelId = "0000000000000001";
    helper.SetData("entergame", "勇者", "5", "2", "二区", "300", "1700000000", "1");
    const auto did = Did();
    ASSERT_EQ(did.size(), 1u);
    // With start position 0, rfind can match only at the beginning, so this tests a prefix. The
    // key is already the second argument and must not appear again inside the JSON.
    EXPECT_EQ(did[0].rfind("setData(7,entergame,{", 0), 0u) << did[0];
    EXPECT_EQ(did[0].find("\"key\""), std::string::npos);
}

TEST_F(SdkHelperTest, WrappersOffTheirPlatformOrOffAndroidDoNothing) {
    struct Case {
        PlatDefine plat;
        MobileMessageTool::HostOs os;
        bool aggregatorPresent;
    };
    // Each row breaks one condition: the wrong platform, no phone system, the wrong phone system,
    // and lastly no installed library.
    for (const Case c : {Case{PlatDefine::Plat_IOS_Offical, MobileMessageTool::HostOs::Android, true},
                         Case{PlatDefine::Plat_QuDao, MobileMessageTool::HostOs::None, true},
                         Case{PlatDefine::Plat_QuDao, MobileMessageTool::HostOs::IOS, true},
                         Case{PlatDefine::Plat_QuDao, MobileMessageTool::HostOs::Android, false}}) {
        OnPhone(c.plat, c.os);
        // Set before the helper is made, because a library that is missing at that moment is what
        // keeps it off.
        AggregatorLibrary::installed = c.aggregatorPresent ? &library : nullptr;
        SDKHelper helper;
        helper.Login("Login");
        helper.Pay(1, "a", 1, "b", "c");
        helper.Exit();
        // On a working wrapper this failed sign-in would schedule a retry, which is why the
        // pending timers are counted at the end of the round.
        helper.OnSDKLoginResult(R"({"result":"2"})");
        // The last row meets the platform and phone conditions under which the Norvel wrapper
        // works in its own tests, so these wrappers are tried on the first three rows only.
        if (c.os != MobileMessageTool::HostOs::Android || c.plat != PlatDefine::Plat_QuDao) {
            NorvelSDKHelper norvel;
            LeWanSDKHelper leWan;
            RedovEdaSDKHelper redovEda;
            norvel.Login("");
            norvel.Pay(StaticChongZhiVo{}, StaticServerListVo{}, "", "");
            leWan.Login();
            leWan.SetData("entergame", "1", "s", "r", "n", 1);
            redovEda.Login();
            redovEda.ReportSuccessTip("1|0|5", 5);
        }
        EXPECT_EQ(Did(), std::vector<std::string>{});
        EXPECT_EQ(game().timeLine->PendingCount(), 0u);
    }
}

TEST_F(SdkHelperTest, AggregatorSignInRetriesWithBackOffAndGivesUpAfterTheLastTry) {
    OnPhone(PlatDefine::Plat_QuDao);
    SDKHelper helper;
    game().channelId = "4855415745493031";
    // Each failure schedules one more sign-in: after 1, 2, 4, 8 and 16 s.
    std::vector<double> at;
    double clock = 0;
    for (int i = 0; i < SignInRetry::kMaxTries; ++i) {
        helper.OnSDKLoginResult(R"({"result":"2"})");
        // Time moves in steps of one second until a request shows up, so clock tells when the
        // retry fired. The limit of 40 steps exceeds the longest wait of 16 seconds and ends the
        // loop if no retry comes.
        for (int step = 0; step < 40 && native().Requests().empty(); ++step) {
            Advance(1.0);
            clock += 1.0;
        }
        ASSERT_EQ(Did(), std::vector<std::string>{"QQLogin|"}) << "try " << i + 1;
        at.push_back(clock);
    }
    // The times add up the waits: 1, 1+2=3, 3+4=7, 7+8=15 and 15+16=31. The list has five entries,
    // so it must change together with kMaxTries.
    EXPECT_EQ(at, (std::vector<double>{1, 3, 7, 15, 31}));
    // A sixth failure in a row must schedule nothing; 40 seconds would be enough even for a
    // doubled wait of 32.
    helper.OnSDKLoginResult(R"({"result":"2"})");
    Advance(40);
    EXPECT_EQ(Did(), std::vector<std::string>{});
    // Tencent's SDK asks again by itself.
    game().channelId = "59494E4759425430";
    helper.OnSDKLoginResult(R"({"result":"2"})");
    Advance(2);
    EXPECT_EQ(Did(), std::vector<std::string>{});
}

TEST_F(SdkHelperTest, AggregatorResultsRaiseSignInPayAndExit) {
    OnPhone(PlatDefine::Plat_QuDao);
    SDKHelper helper;
    std::vector<std::string> tokens;
    // Record keeps only text arguments, while this event carries a JSON object, so it needs a
    // listener of its own. The pointer form of any_cast gives null for another type instead of
    // throwing.
    auto cb = CallBackFunctionWithObject::Keyed(this, 99, [&](const EventParam& p) {
        if (auto j = std::any_cast<nlohmann::json>(&p)) tokens.push_back((*j)["token"]);
    });
    EventCenter::instance->AddListener(Ev::QuDaoLogin, cb);
    Record({Ev::QuDaoLogout, Ev::PaySuccess, Ev::PayFail});
    testsupport::LogCapture log;
    // Sign-in answers read 1 as success and 0 as signed out, but for payments 0 is success and 1
    // is failure.
    helper.OnSDKLoginResult(R"({"result":"1","userinfo":{"channelid":"c","channeluserid":"u","token":"TOKEN-SECRET-1"}})");
    helper.OnSDKLoginResult(R"({"result":"0"})");
    helper.OnSDKPayResult(R"({"result":"0"})");
    helper.OnSDKPayResult(R"({"result":"1"})");
    helper.OnSDKPayResult(R"({"result":"5"})");
    helper.OnSDKPayResult("not json");
    // The listener refers to the local tokens, so it has to go before the test returns.
    EventCenter::instance->RemoveListener(Ev::QuDaoLogin, cb);
    EXPECT_EQ(tokens, std::vector<std::string>{"TOKEN-SECRET-1"});
    // Only three events come from the five answers without a token: result 5 and the text that is
    // not JSON raise none of the recorded ones.
    EXPECT_EQ(events, (std::vector<std::string>{std::to_string(Ev::QuDaoLogout), std::to_string(Ev::PaySuccess),
                                                std::to_string(Ev::PayFail)}));
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;

    helper.OnSDKExitResult(R"({"result":"1"})");
    EXPECT_EQ(ui().ConfirmCount("是否退出游戏"), 1);
    EXPECT_FALSE(runtime().quitRequested());
    ui().PressOK();
    EXPECT_TRUE(runtime().quitRequested());
}

TEST_F(SdkHelperTest, NorvelPaysWithTheProductAndAFreshOrderId) {
    OnPhone(PlatDefine::Plat_QuDao);
    NorvelSDKHelper norvel;
    // Account, role and clock are set after the wrapper exists, so Pay has to read them when it is
    // called.
    game().loginName = "acc9";
    game().dataPool->roleVo.roleName = "勇者";
    game().dataPool->roleVo.level = 12;
    game().dataPool->SetServerTime(1700000000123);
    StaticChongZhiVo product;
    product.id = 1;
    product.rmb = 6;
    product.desc = "60钻石";
    product.qudaoId = "com.game.d60";
    StaticServerListVo server;
    server.serverId = 3;
    server.serverName = "三区";
    norvel.Pay(product, server, "order-text", "https://notify");
    const nlohmann::json j = LastJson("WeChatPay");
    // The id is "qd", the 13 digits of the server time in milliseconds and a number from 100000 to
    // 999999. The last two time digits are left open, so from 1700000000123 the clock may move on
    // by 76 ms before the match fails.
    EXPECT_TRUE(std::regex_match(j["orderId"].get<std::string>(), std::regex("qd17000000001[0-9]{2}[1-9][0-9]{5}")))
        << j["orderId"];
    nlohmann::json rest = j;
    // With the one varying field removed, the rest can be compared whole, which also catches an
    // extra or missing field.
    rest.erase("orderId");
    EXPECT_EQ(rest, nlohmann::json::parse(R"({"productId":"com.game.d60","productDesc":"60钻石","productName":"60钻石",
        "money":"6","serverId":"3","serverName":"三区","roleId":"acc9","roleName":"勇者","roleLevel":"12",
        "roleVIPLevel":"0","roleParty":"","rExInfo":"order-text","callBackUrl":"https://notify"})"));
}

TEST_F(SdkHelperTest, NorvelResultsFollowTheSdkWithoutSigningInAgain) {
    OnPhone(PlatDefine::Plat_QuDao);
    NorvelSDKHelper norvel;
    Record({Ev::QuDaoLogin, Ev::QuDaoLogout, Ev::RealNameVerify});
    norvel.OnSDKLoginResult(R"({"result":"2"})");
    Advance(3);
    // Here data decides: "false" neither quits nor sends anything, while "true" at the end reports
    // the role under the key exitgame and quits.
    norvel.OnSDKExitResult(R"({"result":"0","data":"false"})");
    EXPECT_TRUE(native().Requests().empty());
    EXPECT_FALSE(runtime().quitRequested());
    norvel.OnSDKRealNameResult(R"({"Status":"1"})");
    EXPECT_EQ(events, std::vector<std::string>{std::to_string(Ev::RealNameVerify) + R"(:{"Status":"1"})"});

    game().serverVo.serverId = 2;
    game().serverVo.serverName = "二区";
    game().dataPool->roleVo.roleName = "勇者";
    game().dataPool->roleVo.level = 7;
    game().dataPool->roleVo.rmb = 88;
    norvel.OnSDKExitResult(R"({"result":"0","data":"true"})");
    EXPECT_EQ(LastJson("SetData"), nlohmann::json::parse(R"({"serverId":"2","serverName":"二区","roleId":"1",
        "roleName":"勇者","roleLevel":"7","roleBalance":"88","roleVIPLevel":"1","society":"无帮派","rExInfo":"1",
        "key":"exitgame"})"));
    EXPECT_TRUE(runtime().quitRequested());
}

TEST_F(SdkHelperTest, StoreManagersSignInAndOutTheirOwnWay) {
    Record({Ev::QuDaoLogout});
    huaWei.Logout("Logout");
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(native().Requests().empty());
    ysdk.Logout("Logout");
    ysdk.Login("Loginwx");
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(Did(), (std::vector<std::string>{"Logout|", "QQLogin|Loginwx"}));
    huaWei.QueryRealName();
    bili.RealNameVerify();
    EXPECT_EQ(Did(), (std::vector<std::string>{"QueryRealName|", "RealNameVerify|"}));
}

TEST_F(SdkHelperTest, LeWanTextsAndOrderIds) {
    OnPhone(PlatDefine::Plat_LeWan);
    LeWanSDKHelper leWan;
    game().loginName = "acc9";
    game().serverVo.serverId = 4;
    game().dataPool->SetServerTime(1700000000000);
    leWan.SetData("entergame", "4", "四区", "acc9", "未命名", 9);
    leWan.SetData("levelup", "4", "四区", "acc9", "勇者", 10);
    leWan.Pay("ext", 600, 1, "60钻石");
    const auto lines = RequestLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "LeWanCreateRole|entergame|4|四区|acc9|未命名|9");
    EXPECT_EQ(lines[1], "LeWanCreateRole|levelup|4|四区|acc9|勇者|10");
    // The order id is "LeWan_", 13 digits of server time in milliseconds with the last two left
    // open, and a number from 0 to 999999 without leading zeros, so its length varies.
    EXPECT_TRUE(std::regex_match(lines[2], std::regex(R"(LeWanPay\|acc9\|4\|ext\|600\|1\|60钻石\|LeWan_17000000000[0-9]{2}(0|[1-9][0-9]{0,5}))")))
        << lines[2];

    std::vector<int64_t> ids;
    auto cb = CallBackFunctionWithObject::Keyed(this, 98, [&](const EventParam& p) { ids.push_back(std::any_cast<int64_t>(p)); });
    EventCenter::instance->AddListener(Ev::LeWanLogin, cb);
    // Of the three answers only 123456 is raised: "x" is no number, and 9223372036854775808 is
    // 2^63, one more than int64_t can hold.
    leWan.OnSDKLoginResult(R"({"userId":123456})");
    leWan.OnSDKLoginResult(R"({"userId":"x"})"); // malformed: logged, nothing raised
    leWan.OnSDKLoginResult(R"({"userId":9223372036854775808})"); // beyond 64 bits: once raised as negative
    EventCenter::instance->RemoveListener(Ev::LeWanLogin, cb);
    EXPECT_EQ(ids, std::vector<int64_t>{123456});
}

// A native answer's number reads as the text it was, 2^63 and above too (they printed negative).
TEST(SdkCommon, NumbersReadAsTheirDigits) {
    const nlohmann::json answer = nlohmann::json::parse(R"({"a":18446744073709551615,"b":-5,"c":7})");
    EXPECT_EQ(SdkCommon::Text(answer, "a"), "18446744073709551615");
    EXPECT_EQ(SdkCommon::Text(answer, "b"), "-5");
    EXPECT_EQ(SdkCommon::Text(answer, "c"), "7");
}

TEST_F(SdkHelperTest, RedovEdaAsksForDeviceIdsAndShortensLongRoleNames) {
    OnPhone(PlatDefine::Plat_RedovEda);
    RedovEdaSDKHelper redovEda;
    // Merely creating the wrapper sends these two questions; Did also clears them away before the
    // calls that follow.
    EXPECT_EQ(Did(), (std::vector<std::string>{"getAndroidID|", "getDeviceID|"}));
    // Six characters (18 bytes in UTF-8) are sent as they are; seven (21 bytes) are replaced as a
    // whole by a fixed name, not cut.
    redovEda.SetData("acc9", "六个字的名字", "3", "2", "二区");
    EXPECT_EQ(LastJson("LeWanCreateRole")["RoleName"], "六个字的名字");
    redovEda.SetData("acc9", "七个字的名字呀", "3", "2", "二区");
    EXPECT_EQ(LastText("LeWanCreateRole"),
              R"({"RoleId":"acc9","RoleName":"新玩家","RoleLevel":"3","ServerId":"2","ServerName":"二区"})");
    EXPECT_EQ(redovEda.roleId, "acc9");
    EXPECT_EQ(redovEda.serverId, "2");
    redovEda.userId = "u1";
    redovEda.token = "t1";
    redovEda.QueryRealName();
    EXPECT_EQ(LastText("QueryRealName"), R"({"userId":"u1","token":"t1"})");
    redovEda.Pay("皮肤", 1001, 600, "https://notify", "ext", "acc9", "2");
    EXPECT_EQ(LastText("WeChatPay"),
              R"({"AutoPay":"1","ProductName":"皮肤","ProductId":"1001","ProductDesc":"皮肤","Amount":"600","BuyNum":"1","Price":"600","NotifyUrl":"https://notify","CpExtra":"ext","UserId":"u1","RoleId":"acc9","ServerId":"2"})");
}

TEST_F(SdkHelperTest, RegisteredManagerMakesTheWrappersBehindTheRootsEntries) {
    RegisterAccountFeature(FeaturePhase::Components);
    OnPhone(PlatDefine::Plat_QuDao);
    // The manager is made anew now that the features are registered and the platform is set, as
    // its wrappers settle at creation whether they are on. Resetting first ends the old manager
    // before the new one is built; a plain assignment would end it afterwards, and the end of a
    // manager clears SDKHelper::Instance, as the last check shows.
    game().sdkManager.reset();
    game().sdkManager = std::make_unique<SDKManager>();
    Record({Ev::PaySuccess});
    native().Inject("GameMain", "OnSDKPayResult", R"({"result":"0"})");
    EXPECT_EQ(events, std::vector<std::string>{std::to_string(Ev::PaySuccess)});
    GameMain::EscClick(); // the channel SDK asks its own exit question
    game().sdkManager->NorvelSDKHelper("ReLogin", "");
    EXPECT_EQ(Did(), (std::vector<std::string>{"EXIT|", "WeixinLogin|"}));
    EXPECT_NE(SDKHelper::Instance, nullptr);
    EXPECT_TRUE(SDKHelper::Instance->enable);
    game().sdkManager.reset();
    EXPECT_EQ(SDKHelper::Instance, nullptr);
}

// Sends answers by object and method name to a receiver on an object called TpfSdk, with a working
// RedovEda wrapper behind it. The wrapper's two start-up questions are cleared so that tests see
// only their own requests.
class TpfSdkCallbackTest : public SdkFixture {
protected:
    TpfSdkCallbackTest() {
        OnPhone(PlatDefine::Plat_RedovEda);
        helper = std::make_unique<RedovEdaSDKHelper>();
        native().ClearRequests();
        receiver = runtime().Create("TpfSdk")->AddComponent<TpfSdk_callback>();
    }
    void Answer(const std::string& method, const std::string& text) { native().Inject("TpfSdk", method, text); }
    // Held by pointer because a plain member would be built before the constructor body calls
    // OnPhone, and so would be off.
    std::unique_ptr<RedovEdaSDKHelper> helper;
    TpfSdk_callback* receiver = nullptr;
};

TEST_F(TpfSdkCallbackTest, SignInStoresTheUserAndTheStoreAndNeverLogsTheToken) {
    std::vector<std::string> users;
    auto cb = CallBackFunctionWithObject::Keyed(this, 97, [&](const EventParam& p) {
        // Reading channelId inside the listener checks that the store is already set when the
        // event is raised, not merely afterwards.
        users.push_back(std::any_cast<std::string>(p) + "/" + RedovEdaSDKHelper::Instance->channelId);
    });
    EventCenter::instance->AddListener(Ev::RedovEdaLogin, cb);
    testsupport::LogCapture log;
    Answer("OnLoginResult", R"({"ErrorCode":"4","Extra":{"ChannelId":"12","UserId":"U-SECRET-1","Token":"T-SECRET-1"}})");
    Answer("OnLoginResult", R"({"ErrorCode":"4","Extra":{"ChannelId":"13","UserId":"U-SECRET-2","Token":"T-SECRET-2"}})");
    EventCenter::instance->RemoveListener(Ev::RedovEdaLogin, cb);
    // ChannelId 12 gives the store name; after 13 the field still holds the same text, while user
    // and token are replaced.
    EXPECT_EQ(users, (std::vector<std::string>{"U-SECRET-1/vivo", "U-SECRET-2/vivo"}));
    EXPECT_EQ(helper->userId, "U-SECRET-2");
    EXPECT_EQ(helper->token, "T-SECRET-2");
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

TEST_F(TpfSdkCallbackTest, TryAgainSignsInWithBackOffAndStopsAfterTheLastTry) {
    std::vector<double> at;
    double clock = 0;
    for (int i = 0; i < SignInRetry::kMaxTries; ++i) {
        Answer("OnLoginResult", R"({"ErrorCode":"7"})");
        // Half-second steps time the wait more finely than the aggregator test, yet the retries
        // come at the same moments. The 40 steps cover 20 seconds, more than the longest wait of
        // 16.
        for (int step = 0; step < 40 && native().Requests().empty(); ++step) {
            Advance(0.5);
            clock += 0.5;
        }
        ASSERT_EQ(RequestLines(), std::vector<std::string>{"WeixinLogin|"}) << "try " << i + 1;
        native().ClearRequests();
        at.push_back(clock);
    }
    EXPECT_EQ(at, (std::vector<double>{1, 3, 7, 15, 31}));
    Answer("OnLoginResult", R"({"ErrorCode":"7"})");
    Advance(40);
    EXPECT_TRUE(native().Requests().empty());
    // The count starts afresh: the player's next attempt gets its retries again.
    Answer("OnLoginResult", R"({"ErrorCode":"7"})");
    // Just over one second is enough only if the wait is back at its first length.
    Advance(1.1);
    EXPECT_EQ(RequestLines(), std::vector<std::string>{"WeixinLogin|"});
}

TEST_F(TpfSdkCallbackTest, PayLogoutExitAndCommonAnswers) {
    Record({Ev::PaySuccess, Ev::PayFail, Ev::QuDaoLogout, Ev::RealNameVerify});
    Answer("OnPayResult", R"({"ErrorCode":"11"})");
    Answer("OnPayResult", R"({"ErrorCode":"10"})");
    Answer("OnLogoutResult", R"({"ErrorCode":"8"})");
    Answer("OnLogoutResult", R"({"ErrorCode":"9"})");
    Answer("OnCommonResult", R"({"CommonEventKey":"CommonEventKey_PrePay","ErrorCode":"48"})");
    Answer("OnCommonResult", R"({"CommonEventKey":"Other","ErrorCode":"48"})");
    Answer("OnRealNameResult", R"({"Status":"2"})");
    Answer("OnExitResult", "broken");
    EXPECT_FALSE(runtime().quitRequested());
    // Eight answers leave five events. Code 11 is a paid order and code 10 a failed one, one of
    // the two logout answers is ignored, and code 48 counts as a failed payment under only one of
    // its two event keys. The broken exit text neither raises a recorded event nor quits.
    EXPECT_EQ(events, (std::vector<std::string>{std::to_string(Ev::PaySuccess), std::to_string(Ev::PayFail),
                                                std::to_string(Ev::QuDaoLogout), std::to_string(Ev::PayFail),
                                                std::to_string(Ev::RealNameVerify) + R"(:{"Status":"2"})"}));
    Answer("OnExitResult", R"({"ErrorCode":"33"})");
    EXPECT_TRUE(runtime().quitRequested());
}

} // namespace
