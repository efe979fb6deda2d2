// The payment state: how pd 1054 fills it, what it derives, its pending-order bookkeeping and
// what the lower layers read of it.
#include "PayFixture.h"

#include "account/realname/FangChenMiHelper.h"
#include "account/sdk/SdkPayFacts.h"
#include "account/sdk/TalkingDataManager.h"
#include "core/AudioManager.h"
#include "core/localStorage.h"
#include "equip/info/EquipPanelUi.h"
#include "herocraft/recruit/RecruitReads.h"
#include "hub/HubReads.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "shop/payment/PayModel.h"
#include "shop/payment/VipTool.h"
#include "startup/config/StaticActivePool.h"
#include "startup/config/StaticVipPool.h"

namespace {

using nlohmann::json;

class PayModelTest : public PayTest {};

TEST_F(PayModelTest, PayTimesAbsentOrNullKeepTheOldTimes) {
    for (const bool asNull : {false, true}) {
        SCOPED_TRACE(asNull ? "null" : "absent");
        ReceiveState({{"pays", {11}}, {"payTimes", {kNow - 5}}});
        // The second payment comes without a time of its own, so pays can be longer than payTimes,
        // and readers that pair the two must allow for it.
        json next = State({{"pays", {11, 12}}});
        if (asNull) next["payTimes"] = nullptr;
        else next.erase("payTimes");
        Receive(next);
        EXPECT_EQ(pay().pays, (std::vector<int32_t>{11, 12}));
        EXPECT_EQ(pay().payTimes, (std::vector<int64_t>{kNow - 5}));
    }
}

TEST_F(PayModelTest, AMissingOrMistypedKeyKeepsItsValueAndIsLogged) {
    ReceiveState({{"rmb", 68}, {"yuekaGet", true}, {"pays", {1, 2}}});
    // One bad element spoils the whole list: the 1 in "pays" is readable, yet the old {1, 2} stays
    // as it was.
    json next = State({{"rmb", "a lot"}, {"pays", {1, "x"}}});
    next.erase("yuekaGet");
    Receive(next);
    EXPECT_EQ(pay().rmb, 68);
    EXPECT_TRUE(pay().yuekaGet);
    EXPECT_EQ(pay().pays, (std::vector<int32_t>{1, 2}));
    // The keys that could not be used are gathered into one log entry for the message.
    EXPECT_TRUE(log.Contains(R"(pd 1054 without a usable "pays", "rmb", "yuekaGet")"));
    Receive(R"({"pd":1054,"pays":[1,2,99999999999]})"); // out of 32 bits: kept
    EXPECT_EQ(pay().pays, (std::vector<int32_t>{1, 2}));
}

TEST_F(PayModelTest, ClaimSetsGrowWhileTheCumulativeClaimsAreReplaced) {
    ReceiveState({{"danChongReward", {3}}, {"leijiChongReward", {100}}, {"vipReward", {1}}});
    // The three lists react differently. danChongReward merges 5 into the 3 it had, vipReward
    // keeps its 1 although an empty list arrives, and leijiChongReward drops 100 because the new
    // list lacks it.
    ReceiveState({{"danChongReward", {5, 3}}, {"leijiChongReward", {300}}, {"vipReward", json::array()}});
    EXPECT_EQ(pay().danChongReward, (std::set<int32_t>{3, 5}));
    EXPECT_EQ(pay().vipReward, (std::set<int32_t>{1}));
    EXPECT_EQ(pay().leijiChongReward, (std::vector<int32_t>{300}));
    ReceiveState({{"leijiChongReward", {100, 300, 200}}});
    EXPECT_EQ(pay().leijiChongReward, (std::vector<int32_t>{300, 200, 100})); // kept in descending order
}

TEST_F(PayModelTest, TheRechargeSoundGreetsOnlyANewPaymentAfterTheLogin) {
    plat::NullAudioBackend backend;
    plat::AudioBackend::Install(&backend);
    plat::GameObject* audio = runtime().Create("Audio");
    auto* channel = runtime().Create("yinxiao1", audio)->AddComponent<plat::AudioSource>();
    auto* manager = audio->AddComponent<AudioManager>();
    // One channel only, so a sound asked for while another is playing would find no free place.
    manager->yinxiaoSource = {channel};
    manager->clips = {plat::AudioClip::Silent("music/38_CardOpenSuccess", 1), plat::AudioClip::Silent("music/37_RechargeSuccess", 1)};
    Frame();
    auto played = [&] {
        std::vector<std::string> names;
        for (const auto& p : backend.Plays()) names.push_back(p.clip);
        return names;
    };
    // The first message a model gets only sets the number of payments to compare with, so three
    // old payments make no sound.
    ReceiveState({{"pays", {11, 3, 11}}});                      // the login's message
    ReceiveState({{"pays", {11, 3, 11}}, {"qiandaoReward", true}}); // a claim: same payments
    EXPECT_TRUE(played().empty());
    // The added payment is product 2, a card, which has its own sound; product 12 below is a
    // diamond pack and plays the recharge sound.
    ReceiveState({{"pays", {11, 3, 11, 2}}});
    AdvanceTime(1.5); // the one effect channel is free again
    ReceiveState({{"pays", {11, 3, 11, 2, 12}}});
    EXPECT_EQ(played(), (std::vector<std::string>{"38_CardOpenSuccess", "37_RechargeSuccess"}));
    // A reset of the player data starts the count again: its first message is the login's.
    game().dataPool->payModel = game().dataPool->factories.payModel();
    ReceiveState({{"pays", {11, 3, 11, 2, 12, 13}}});
    EXPECT_EQ(played().size(), 2u);
    runtime().Destroy(audio);
    // The backend is a local variable, so it has to be uninstalled before it goes out of scope, or
    // the global pointer would dangle.
    plat::AudioBackend::Install(nullptr);
}

TEST_F(PayModelTest, MonthCardDotNeedsADayLeftAndNoClaimToday) {
    // kNow is 22:13 UTC; day numbers count from midnight UTC.
    struct Case {
        int64_t end;
        bool got, tip;
    } cases[] = {{kNow + 2 * 3600000, false, true},   // ends after midnight: tomorrow
                 {kNow + 3600000, false, false},      // later today
                 {kNow + 5 * kDay, true, false},      // claimed today
                 {kNow - kDay, false, false}};        // ended
    // What counts is the number of the day, not the hours left. 22:13 plus two hours is 00:13 on
    // the next day and tips; plus one hour is 23:13 on the same day and does not. A claim today
    // puts the dot out even with five days left.
    for (const Case& c : cases) {
        ReceiveState({{"yuekaEndTime", c.end}, {"yuekaGet", c.got}});
        EXPECT_EQ(pay().yueKaTip, c.tip) << c.end - kNow;
    }
}

TEST_F(PayModelTest, CumulativeTierByClaimsCappedAtTheLastTier) {
    auto claims = [](int n) {
        // The amounts are made up and need not match any row, since the tier follows from the
        // length of the list.
        json list = json::array();
        for (int i = 0; i < n; ++i) list.push_back(100 + i);
        return list;
    };
    // The expected tiers fit n / 15 + 1: 14 gives 1, 15 gives 2 and 30 gives 3. 45 would give 4
    // but is held at 3, the highest tier in the table.
    for (auto [n, tier] : {std::pair{0, 1}, {14, 1}, {15, 2}, {30, 3}, {45, 3}, {60, 3}}) {
        ReceiveState({{"leijiChongReward", claims(n)}});
        EXPECT_EQ(pay().GetLeiChongDangCi(), tier) << n << " claims";
    }
    // Without rows there is no last tier to cap at; the answer falls back to 1 and the gap is
    // logged.
    tables.staticActivePool->datapool.clear();
    EXPECT_EQ(pay().GetLeiChongDangCi(), 1);
    EXPECT_TRUE(log.Contains("no cumulative-recharge row of type 7"));
}

TEST_F(PayModelTest, PurchaseCountsAndTheCardDiscountsAroundTheirEnds) {
    ReceiveState({{"pays", {11, 3, 11}}});
    EXPECT_EQ(pay().HadSamePay(11), 2);
    EXPECT_EQ(pay().HadSamePay(12), 0);
    EXPECT_TRUE(pay().CanRewardShouChong());
    // Which card, then the three answers (shop, strengthening, ten pull) while it runs.
    struct Case {
        const char* key;
        bool shop, streng, shiLian;
    } cases[] = {{"yuekaEndTime", true, false, false}, {"jikaEndTime", true, true, false}, {"zskaEndTime", true, true, true}};
    for (const Case& c : cases) {
        // The two ends lie on either side of the limit. A card ending at kNow + 1 still runs, one
        // ending exactly at kNow is over.
        for (const int64_t end : {kNow + 1, kNow}) {
            ReceiveState({{c.key, end}});
            // With just 1 ms left, the time that passes while the message is handled could end the
            // card before the checks.
            Now(kNow); // the server clock runs on with the frames
            const bool on = end > kNow;
            EXPECT_EQ(pay().Shop9Zhe(), on && c.shop) << c.key << " " << end - kNow;
            EXPECT_EQ(pay().EquipStreng9Zhe(), on && c.streng) << c.key;
            EXPECT_EQ(pay().ShiLian9Zhe(), on && c.shiLian) << c.key;
            // Other modules ask through these entry points, which must give the same answer as the
            // model.
            EXPECT_EQ(EquipPanelUi::hooks.equipStreng9Zhe(), on && c.streng);
            EXPECT_EQ(RecruitReads::ShiLian9Zhe(), on && c.shiLian);
        }
    }
}

TEST_F(PayModelTest, DerivedDotsOfTheCumulativeAndSingleRewards) {
    StaticActiveVo& single = tables.staticActivePool->datapool.emplace_back();
    single.id = 101;
    single.activeType = 6;
    // In a row of type 6 `week` holds a product id, whereas in the type 7 rows it is the amount to
    // reach.
    single.week = 12;
    ReceiveState({{"rmb", 150}, {"leijiChongReward", {100}}, {"pays", {11}}});
    EXPECT_FALSE(pay().leichongTip); // 100 claimed, 200 not reached
    EXPECT_FALSE(pay().danchongTip); // product 12 never bought
    // Exactly 200 reaches the second row, and product 12 is now among the payments, so both
    // rewards are waiting.
    ReceiveState({{"rmb", 200}, {"leijiChongReward", {100}}, {"pays", {11, 12}}});
    EXPECT_TRUE(pay().leichongTip);
    EXPECT_TRUE(pay().danchongTip);
    EXPECT_TRUE(pay().activeTip);
    // Product 12 counts as claimed through its product id in danChongReward, not through the row's
    // id 101.
    ReceiveState({{"rmb", 200}, {"leijiChongReward", {100, 200}}, {"pays", {11, 12}}, {"danChongReward", {12}}});
    EXPECT_FALSE(pay().leichongTip);
    EXPECT_FALSE(pay().danchongTip);
}

TEST_F(PayModelTest, ACreditedPaymentReportsItsPendingOrderOnceAndEmptiesIt) {
    ReceiveState({{"pays", {11, 12}}});
    // ABCDE separates the fields: platform user, product, price and server. Two payments are
    // credited, so this order waits for the third.
    const std::string order = orders->AddPayment("u1ABCDE12ABCDE30ABCDE5", "微信"); // payment 3
    ASSERT_FALSE(order.empty());
    const std::string info = "paylog" + order + "info";
    EXPECT_EQ(localStorage::getItem(info), order + "ABCDE微信ABCDE30");
    // A message with the same two payments must leave the record in place.
    ReceiveState({{"pays", {11, 12}}, {"share", true}}); // not credited yet
    EXPECT_FALSE(localStorage::getItem(info).empty());
    ReceiveState({{"pays", {11, 12, 12}}});
    EXPECT_EQ(localStorage::getItem(info), "");
    // The key joins the role id 9 and the payment number 3; the entry under it is emptied along
    // with the details.
    EXPECT_EQ(localStorage::getItem("paylog93"), "");

    // A record that does not read is logged and kept for a look by hand.
    const std::string bad = orders->AddPayment("u1ABCDE12ABCDE30ABCDE5", "微信"); // payment 4
    // The price is cut off, which leaves two fields where the details above had three.
    localStorage::setItem("paylog" + bad + "info", bad + "ABCDE微信");
    // Payment 4 is now credited, but since its details do not read, both the details and the entry
    // under "paylog94" stay.
    ReceiveState({{"pays", {11, 12, 12, 13}}});
    EXPECT_EQ(localStorage::getItem("paylog" + bad + "info"), bad + "ABCDE微信");
    EXPECT_EQ(localStorage::getItem("paylog94"), bad);
    EXPECT_TRUE(log.Contains("its details do not read"));
}

TEST_F(PayModelTest, LowerLayersReadThePaymentState) {
    ReceiveState({{"pays", {11, 1, 12}}, {"payTimes", {kNow - 3 * kDay, kNow - kDay}}, {"rmb", 66}, {"share", true},
                  {"yuekaEndTime", kNow + kDay}, {"leijiChongReward", {100}}});
    EXPECT_EQ(SdkPayFacts::Pays(), 3);
    EXPECT_EQ(SdkPayFacts::Rmb(), 66.0);
    EXPECT_TRUE(SdkPayFacts::Share());
    // Times paired up to the shorter list: the last payment has none and falls in no month.
    const auto records = FangChenMiHelper::hooks.payRecords();
    // Three payments against two times: product 12 has no partner and is left out, although the
    // counts above still include it.
    EXPECT_EQ(records, (std::vector<std::pair<int32_t, int64_t>>{{11, kNow - 3 * kDay}, {1, kNow - kDay}}));
    const auto& reads = HubReads::Get();
    // Both views are pointers, so they are checked before the lines below read through them.
    ASSERT_TRUE(reads.pay && reads.leiChong);
    EXPECT_EQ(reads.pay->pays, 3);
    EXPECT_EQ(reads.pay->yuekaEndTime, kNow + kDay);
    EXPECT_EQ(reads.leiChong->rmb, 66);
    EXPECT_EQ(reads.leiChong->tierAmounts, (std::vector<int32_t>{100, 200, 300})); // nothing reached: the first three
}

TEST_F(PayModelTest, VipRowReachedByAnAmount) {
    for (auto [level, rmb] : {std::pair{0, 0}, {1, 6}, {2, 30}}) {
        StaticVipVo& r = tables.staticVipPool->datapool.emplace_back();
        r.level = level;
        r.rmb = rmb;
    }
    // 29 lies between the thresholds 6 and 30 and stays at level 1; 30 itself already reaches
    // level 2.
    EXPECT_EQ(VipTool::GetVip(29)->level, 1);
    EXPECT_EQ(VipTool::GetVip(30)->level, 2);
    // Removing the row with amount 0 leaves 6 as the lowest threshold. 5 then reaches no row and
    // the result is null, so a caller can rely on a row only while the table starts at 0.
    tables.staticVipPool->datapool.erase(tables.staticVipPool->datapool.begin());
    EXPECT_EQ(VipTool::GetVip(5), nullptr);
}

} // namespace
