// The one recharge route by build, and the payment-method panel it ends in on the builds that pay
// through the game server's own payment port.
#include "PayFixture.h"

#include <algorithm>

#include "account/realname/FangChenMiHelper.h"
#include "account/sdk/ChongZhiRoute.h"
#include "account/sdk/LeWanSDKHelper.h"
#include "account/sdk/RedovEdaSDKHelper.h"
#include "core/MobileMessageTool.h"
#include "core/localStorage.h"
#include "shop/payment/ChongZhiMethodPanel.h"
#include "startup/config/StaticChongZhiPool.h"

namespace {

using nlohmann::json;
// The order text for user u1: recharge row 12, its price of 30 yuan and a closing 5 (the last
// argument given to Ext below), with ABCDE between the parts.
constexpr const char* kExt = "u1ABCDE12ABCDE30ABCDE5";

class PayRouteTest : public PayTest {
protected:
    PayRouteTest() { ReceiveState({{"pays", {11}}}); }
    // hostOs is static and one test below sets it to Android. Without this line the tests that
    // follow would run as Android too.
    ~PayRouteTest() override { MobileMessageTool::hostOs = MobileMessageTool::HostOs::None; }

    // Every device request in order, each with whether the pending order of payment 2 was
    // already written when it left.
    std::vector<std::string> Route(PlatDefine plat, const std::string& name = "300钻石") {
        game().platId = plat;
        std::vector<std::string> seen;
        for (const char* request : {"IAP", "WeChatPay", "LeWanPay", "Alipay"})
            native().SetAutoReply(request, [&seen, request](const std::string& text) {
                seen.push_back(std::string(request) + (localStorage::getItem("paylog92").empty() ? " before " : " after ") + text);
                // The device answers with no callbacks, so the tests judge only what leaves the
                // game and what is stored.
                return std::vector<plat::NativeCallback>{};
            });
        const StaticChongZhiVo* row = tables.staticChongZhiPool->GetStaticDataVo(12);
        ChongZhiRoute::Pay(*row, name);
        Frame();
        // Pushed last, after Pay and a frame have run. One element in the result therefore means
        // no request left, and two mean one request plus the final state of the record.
        seen.push_back(localStorage::getItem("paylog92").empty() ? "no record" : "recorded");
        return seen;
    }
};

TEST_F(PayRouteTest, EachBuildHandsTheOrderToItsChannel) {
    // Ties kExt to the code that builds it, so the comparisons below also hold the format of the
    // order text.
    EXPECT_EQ(ChongZhiRoute::Ext("u1", *tables.staticChongZhiPool->GetStaticDataVo(12), 5), kExt);
    for (PlatDefine plat : {PlatDefine::Plat_NONE, PlatDefine::Plat_IOS_NoPublish, PlatDefine::Plat_Test,
                            PlatDefine::Plat_HaoYouKuaiBao}) {
        SCOPED_TRACE(int(plat));
        EXPECT_EQ(Route(plat), std::vector<std::string>{"no record"}); // the player picks the method
        ASSERT_TRUE(IsOpen(PANEL_ID::ChongZhiMethodPanel));
        EXPECT_EQ(ui->GetPanelById(PANEL_ID::ChongZhiMethodPanel)->GetComponent<ChongZhiMethodPanel>()->payInfo, kExt);
        // Removed before the next build is tried, or IsOpen would pass on the panel left by this
        // one.
        ui->Destroy(PANEL_ID::ChongZhiMethodPanel);
        Frame();
    }
    // This build skips the panel. "after" means the order was already in storage when the request
    // left, the reverse of the channel SDK builds in the next test.
    EXPECT_EQ(Route(PlatDefine::Plat_IOS_Offical),
              (std::vector<std::string>{std::string("IAP after http://10.0.0.1:8080/ziji|") + kExt, "recorded"}));
    // The record is the id, then ABCDE, the channel, ABCDE and the price. paylog92 holds the id,
    // so cutting off its length leaves the part that can be compared.
    EXPECT_EQ(localStorage::getItem("paylog" + localStorage::getItem("paylog92") + "info").substr(
                  localStorage::getItem("paylog92").size()),
              "ABCDEIAPABCDE30");
}

TEST_F(PayRouteTest, ChannelSdksTakeTheOrderBeforeItIsRecorded) {
    MobileMessageTool::hostOs = MobileMessageTool::HostOs::Android;
    {
        // Set before the helper is constructed, although Route sets it again, so the helper's
        // constructor already sees its own build.
        game().platId = PlatDefine::Plat_LeWan;
        LeWanSDKHelper lewan;
        const auto seen = Route(PlatDefine::Plat_LeWan);
        ASSERT_EQ(seen.size(), 2u);
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        // "before" says storage was still empty when the SDK got the order.
        EXPECT_EQ(seen[0].rfind("LeWanPay before ", 0), 0u) << seen[0];
        // 3000 is the price of 30 in hundredths and 12 is the row. The product name is 1200钻石
        // although Route passed 300钻石, so the caller's name is not used on this channel. The text
        // after LeWan_ is left unchecked.
        EXPECT_NE(seen[0].find(std::string(kExt) + "|3000|12|1200钻石|LeWan_"), std::string::npos) << seen[0];
        EXPECT_EQ(seen[1], "recorded");
    }
    // Clears the first channel's record. Otherwise the next request would be marked "after"
    // whatever the second channel does.
    localStorage::setItem("paylog92", "");
    {
        game().platId = PlatDefine::Plat_RedovEda;
        RedovEdaSDKHelper redovEda;
        const auto seen = Route(PlatDefine::Plat_RedovEda, "皮肤");
        ASSERT_EQ(seen.size(), 2u) << (seen.empty() ? "" : seen[0]);
        EXPECT_EQ(seen[0].rfind("WeChatPay before ", 0), 0u) << seen[0];
        const json pay = json::parse(seen[0].substr(std::string("WeChatPay before ").size()));
        // Unlike the LeWan order, this one carries the name given to Pay.
        EXPECT_EQ(pay["ProductName"], "皮肤");
        EXPECT_EQ(pay["Amount"], "3000");
        EXPECT_EQ(pay["CpExtra"], kExt);
        EXPECT_EQ(seen[1], "recorded");
    }
}

TEST_F(PayRouteTest, NothingLeavesWithoutAUserIdOnARoutelessBuildOrOverAMinorsCap) {
    for (PlatDefine plat : {PlatDefine::Plat_360, PlatDefine::Plat_HuYu}) {
        EXPECT_EQ(Route(plat), std::vector<std::string>{"no record"});
        EXPECT_TRUE(log.Contains("has no payment route"));
    }
    game().dataPool->roleVo.platUserId.clear();
    EXPECT_EQ(Route(PlatDefine::Plat_IOS_Offical), std::vector<std::string>{"no record"});
    game().dataPool->roleVo.platUserId = "u1";
    // The refusals so far are silent for the player: neither a tip nor a confirm box came up.
    EXPECT_TRUE(ui->tips.empty());
    EXPECT_TRUE(ui->confirms.empty());

    FangChenMiHelper* rules = FangChenMiHelper::Ensure();
    ASSERT_TRUE(rules);
    rules->SetAge(10);
    ReceiveState({{"pays", {11}}, {"payTimes", {kNow}}});
    // The same age with a smaller total this month still pays: one request and "recorded". This
    // shows that the later refusal comes from the cap and not from the age alone.
    EXPECT_EQ(Route(PlatDefine::Plat_IOS_Offical).size(), 2u);
    localStorage::setItem("paylog92", "");
    ReceiveState({{"pays", {11, 15}}, {"payTimes", {kNow, kNow}}}); // 260 yuan this month: 30 more passes the 200 cap
    EXPECT_EQ(Route(PlatDefine::Plat_IOS_Offical), std::vector<std::string>{"no record"});
    EXPECT_EQ(ui->confirms.size(), 1u); // the age notice only
    const auto names = NativeNames();
    // Counts over the whole test: of the three tries on the iOS build, just the one under the cap
    // reached the device.
    EXPECT_EQ(std::count(names.begin(), names.end(), "IAP"), 1);
}

TEST_F(PayRouteTest, TheMethodPanelRecordsTheOrderThenAsksTheDevice) {
    ChongZhiMethodPanel* p = Open<ChongZhiMethodPanel>(PANEL_ID::ChongZhiMethodPanel);
    ASSERT_TRUE(p);
    p->Create(kExt);
    std::vector<std::string> seen;
    for (const char* request : {"WeChatPay", "Alipay"})
        native().SetAutoReply(request, [&seen, request](const std::string& text) {
            const std::string ids = localStorage::getItem("paylog92");
            // paylog92 is a comma-separated list of ids and the newest comes last. With a single
            // id rfind finds no comma and returns npos, and npos + 1 wraps to 0, so the whole text
            // is taken.
            const std::string type = ids.empty() ? "" : localStorage::getItem("paylog" + ids.substr(ids.rfind(',') + 1) + "info");
            // Drops the id and the first ABCDE, leaving for example "微信ABCDE30". The record is
            // read while the request is being handled, so finding it proves it was written first.
            seen.push_back(std::string(request) + " " + text + " " + type.substr(type.find("ABCDE") + 5));
            return std::vector<plat::NativeCallback>{};
        });
    Click(p->btnWeiXin.Get());
    Click(p->btnAlipay.Get());
    EXPECT_EQ(seen, (std::vector<std::string>{std::string("WeChatPay http://10.0.0.1:8080/wx|") + kExt + " 微信ABCDE30",
                                              std::string("Alipay http://10.0.0.1:8080/zfb|") + kExt + " 支付宝ABCDE30"}));
    EXPECT_TRUE(IsOpen(PANEL_ID::ChongZhiMethodPanel)); // stays open after a choice
}

} // namespace
