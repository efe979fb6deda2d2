// Trade reports of the rewards, pending orders, attribution and store reports.
#include "SdkFixture.h"

#include <regex>

#include "account/sdk/ADManager.h"
#include "account/sdk/RedovEdaSDKHelper.h"
#include "account/sdk/SdkPayFacts.h"
#include "account/sdk/TalkingDataManager.h"
#include "account/sdk/TapSDKManager.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/localStorage.h"
#include "platform/runtime/GameObject.h"
#include "startup/config/StaticChongZhiPool.h"
#include "startup/config/StaticDataPool.h"
#include "support/LogCapture.h"

namespace {

// Fills just the fields these tests need; the others keep their defaults.
StaticChongZhiVo Product(int id, int rmb, const std::string& desc) {
    StaticChongZhiVo vo;
    vo.id = id;
    vo.rmb = rmb;
    vo.desc = desc;
    return vo;
}

class ReportTest : public SdkFixture {
protected:
    ReportTest() {
        tables.staticChongZhiPool = std::make_unique<StaticChongZhiPool>();
        // Products 2 and 17 share the price of 30, so price alone cannot tell which one was
        // bought.
        tables.staticChongZhiPool->datapool = {Product(1, 6, "60钻石"), Product(2, 30, "300钻石"), Product(17, 30, "月卡")};
        game().loginName = "acc9";
        game().clientVer = "1.2";
        game().serverVo.serverId = 3;
        game().serverVo.serverName = "三区";
        RoleVo& r = game().dataPool->roleVo;
        r.roleId = "77";
        r.roleName = "勇者";
        r.platUserId = "p77";
        r.level = 12;
        r.gold = 9000;
        // The hook reads the member on each call, so a test changes the recharge count by
        // assigning pays. It is static and captures the fixture, so the destructor has to empty
        // it.
        SdkPayFacts::pays = [this] { return pays; };
        ad().enable = false;
    }
    ~ReportTest() override {
        SdkPayFacts::pays = {};
        ad().enable = false;
    }
    static ADManager& ad() { return ADManager::Instance(); }
    TapSDKManager* MakeTap() { return runtime().Create("TapSDK")->AddComponent<TapSDKManager>(); }

    // The loader finds no table at all, so the products come only from the list the constructor
    // puts in.
    StaticDataPool tables{[](const std::string&) { return std::optional<std::string>(); }};
    int pays = 0;
};

TEST_F(ReportTest, RewardsBecomeCoinAndPropTradesOfTheirRequest) {
    OnPhone(PlatDefine::Plat_RedovEda);
    RedovEdaSDKHelper helper;
    native().ClearRequests();
    // Entries are separated by # and fields by |. A second field of 0 means a coin: 1|0|500 is 500
    // of coin 1, with the role's gold of 9000 as balance. Otherwise the first two fields form the
    // prop id: 5|1001|2 is two of "5|1001".
    helper.ReportSuccessTip("1|0|500#5|1001|2", 5);
    EXPECT_EQ(RequestLines(), (std::vector<std::string>{
                                  R"(ReportRedovEdaCoinTrade|{"TradeType":"主线","AccountType":0,"CoinId":"1","CoinAmount":500,"BalanceAmount":9000})",
                                  R"(ReportRedovEdaPropTrade|{"TradeType":"主线","AccountType":0,"PropId":"5|1001","PropAmount":2})"}));
    native().ClearRequests();
    helper.ReportSuccessTip("1|0|500", 4); // not a reported request
    helper.ReportSuccessTip("", 5);
    helper.ReportSuccessTip("#3|0|x#", 5); // a malformed entry is skipped
    EXPECT_TRUE(native().Requests().empty());
    // The request number picks the trade type, so 277 gives another one than 5. Coins 14 and 3
    // report a balance of 0, not the gold.
    helper.ReportSuccessTip("14|0|80#3|0|5", 277);
    EXPECT_EQ(RequestLines(), (std::vector<std::string>{
                                  R"(ReportRedovEdaCoinTrade|{"TradeType":"迷宫","AccountType":0,"CoinId":"14","CoinAmount":80,"BalanceAmount":0})",
                                  R"(ReportRedovEdaCoinTrade|{"TradeType":"迷宫","AccountType":0,"CoinId":"3","CoinAmount":5,"BalanceAmount":0})"}));
}

TEST_F(ReportTest, QuestReportJoinsTheQuestAndItsPlace) {
    OnPhone(PlatDefine::Plat_RedovEda);
    RedovEdaSDKHelper helper;
    native().ClearRequests();
    // The type and the place are joined into the task id, 主线 and 1-1 giving 主线1-1; empty arguments
    // stay in the report as empty strings.
    helper.ReportQuest("主线", "1-1", "", "S", "", "");
    EXPECT_EQ(LastText("ReportQuestRedovEda"),
              R"({"TaskId":"主线1-1","TaskType":"主线","PlaceId":"1-1","PlaceType":"","TaskResult":"S","TaskCoinId":"","TaskCoinAmount":""})");
}

TEST_F(ReportTest, TwoPendingOrdersOfOneCountAreBothReportedAndThenCleared) {
    OnPhone(PlatDefine::Plat_IOS_Offical);
    ad().enable = true;
    game().dataPool->SetServerTime(1700000000000);
    // A pending order is filed under the count it will have once paid, 3 + 1 = 4. That is the #4
    // ending the order id and the last digit of paylog774, after role id 77.
    pays = 3;
    // The parts between the ABCDE separators are the platform user id, product id, price and
    // server id. Product 1 at 6 and product 2 at 30 match the table; 99 below does not and yields
    // an empty order id.
    const std::string first = TalkingDataManager::instance->AddPayment("p77ABCDE1ABCDE6ABCDE3", "IAP");
    const std::string second = TalkingDataManager::instance->AddPayment("p77ABCDE2ABCDE30ABCDE3", "IAP");
    // The pattern leaves the last two digits of the millisecond time open, as the clock may move
    // on a little, and allows one to seven further digits before the count.
    EXPECT_TRUE(std::regex_match(first, std::regex(R"(pay##17000000000[0-9]{2}[0-9]{1,7}#4)"))) << first;
    EXPECT_NE(first, second);
    // Both orders share one key as a comma-separated list, so the second must be appended rather
    // than replace the first.
    EXPECT_EQ(localStorage::getItem("paylog774"), first + "," + second);
    // Each order also has its own record of order id, channel and price, from which the later
    // report is built.
    EXPECT_EQ(localStorage::getItem("paylog" + first + "info"), first + "ABCDEIAPABCDE6");
    EXPECT_EQ(TalkingDataManager::instance->AddPayment("p77ABCDE99ABCDE6ABCDE3", "IAP"), ""); // no such product

    pays = 4; // the payment state message has counted the recharge
    native().ClearRequests();
    // Now that the count is 4, the lookup finds the orders filed under 4 and reports them in the
    // order they were added.
    TalkingDataManager::instance->PaySuccess();
    ASSERT_EQ(native().Requests().size(), 2u);
    const nlohmann::json a = nlohmann::json::parse(native().Requests()[0].text);
    const nlohmann::json b = nlohmann::json::parse(native().Requests()[1].text);
    EXPECT_EQ(a["orderId"], first);
    EXPECT_EQ(a["price"], "6.00");
    EXPECT_EQ(b["orderId"], second);
    EXPECT_EQ(b["price"], "30.00");
    EXPECT_EQ(b["payChannel"], "IAP");
    // The list and the order record are both removed, so a repeated success message cannot report
    // a payment twice.
    EXPECT_EQ(localStorage::getItem("paylog774"), "");
    EXPECT_EQ(localStorage::getItem("paylog" + first + "info"), "");
    native().ClearRequests();
    TalkingDataManager::instance->PaySuccess(); // nothing left to report
    EXPECT_TRUE(native().Requests().empty());
}

TEST_F(ReportTest, AttributionFormsByBuild) {
    // Off until switched on; on platform 0 only with the partner's tag.
    ad().ReportRegister();
    ad().enable = true;
    OnPhone(PlatDefine::Plat_NONE);
    ad().ReportLogin(1, 1);
    OnPhone(PlatDefine::Plat_QuDao);
    ad().ReportRegister();
    // One check covers three silent cases: reporting switched off, platform 0 without the tag, and
    // a channel build.
    EXPECT_TRUE(native().Requests().empty());

    testsupport::LogCapture log;
    OnPhone(PlatDefine::Plat_IOS_Offical);
    // This build sends type, money type and role level as strings. The tagged build below sends
    // them as numbers, adds the product's type, name and count, and uses the account prefix 610001
    // instead of 210009.
    ad().ReportPay(5, "o1", "IAP", Product(17, 30, "月卡"));
    EXPECT_EQ(LastText("ADPay"),
              R"({"accountName":"210009acc9","type":"1","moneyType":"5","orderId":"o1","payChannel":"IAP","roleName":"勇者","roleId":"p77","roleLevel":"12","serverName":"三区","serverId":"3","price":"30.00","productId":"17","clientVer":"1.2"})");
    EXPECT_TRUE(log.Contains("Request_ADPay:"));
    EXPECT_FALSE(log.Contains("210009acc9")); // the tail at most

    OnPhone(PlatDefine::Plat_NONE);
    game().adTag = ADManager::kPartnerTag;
    ad().ReportPay(1, "o2", "微信", Product(1, 6, "60钻石"));
    EXPECT_EQ(LastText("ADPay"),
              R"({"accountName":"610001acc9","type":1,"moneyType":1,"orderId":"o2","payChannel":"微信","roleName":"勇者","roleId":"p77","roleLevel":12,"serverName":"三区","serverId":"3","price":"6.00","productId":"1","productType":"1","productName":"60钻石","count":"1","clientVer":"1.2"})");
    // This hook is static as well, so it is set for the one login report and emptied right after.
    SdkPayFacts::rmb = [] { return 6.0; };
    ad().ReportLogin(2, 2);
    SdkPayFacts::rmb = {};
    EXPECT_EQ(LastText("ADLogin"),
              R"({"accountName":"610001acc9","loginMode":2,"loginType":2,"newAccount":2,"creditAccount":1,"roleName":"勇者","roleId":"p77","roleLevel":12,"serverName":"三区","serverId":"3","clientVer":"1.2"})");
}

TEST_F(ReportTest, StoreReportsOnTheirBuildsWhileEnabled) {
    TapSDKManager* tap = MakeTap();
    OnPhone(PlatDefine::Plat_NONE);
    const StaticChongZhiVo six = Product(1, 6, "60钻石");
    // The amount is sent in hundredths: a price of 6 becomes "600".
    tap->ReportPay(1, "o1", "微信", &six);
    EXPECT_EQ(LastText("ADPay"), R"({"orderId":"o1","product":"60钻石","amount":"600","currencyType":"CNY","payment":"微信"})");
    tap->ReportLogin();
    EXPECT_EQ(LastText("ADLogin"), R"({"loginName":"acc9","roleName":"勇者","serverName":"三区"})");
    native().ClearRequests();

    tap->enablePay = false;
    tap->ReportPay(1, "o1", "微信", &six);
    // Switched back on so that the silence of the following calls comes from the build and from
    // SetEnabled, not from this flag.
    tap->enablePay = true;
    OnPhone(PlatDefine::Plat_IOS_Offical);
    tap->ReportLogin(); // payments only on iOS
    tap->SetEnabled(false);
    OnPhone(PlatDefine::Plat_NONE);
    // Uses the build on which the login report was sent above, so only the disabled state can keep
    // it quiet.
    tap->ReportLogout();
    EXPECT_TRUE(native().Requests().empty());
}

TEST_F(ReportTest, ActivationFindsTheCallbackByTheAdvertisingId) {
    // No lookup server: the task ends without a request.
    TapSDKManager* tap = MakeTap();
    OnPhone(PlatDefine::Plat_NONE);
    // Starts the lookup only when the advertising id arrives. Instance must already be set by
    // then, which is why the manager is created first.
    MobileMessageTool::onAdvertisingId = [] { TapSDKManager::Instance->Init(); };
    // Imitates the phone's answer: the message name and its value are joined by %%.
    native().Inject("GameMain", "GetMobileMessage", "OnGetOAID%%oaid-1");
    Frame();
    EXPECT_EQ(tap->deepcallbackurl, "");
}

} // namespace
