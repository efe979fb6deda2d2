/*
 * Follows a bet from the popup to the server and back, then the mails that pay out. The popup is
 * drawn from a received bout; a support click either ends in a tip or opens a confirmation, whose
 * acceptance sends request 301. The success tip and the trade report wait until a later bout
 * message carries the stake. The mail tests feed one shared list to two panel ids that use the
 * same component, and follow claims through request 300 to the reward popup.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PlaneWarFinalsFixture.h"
#include "account/sdk/RedovEdaSDKHelper.h"
#include "core/DataPool.h"
#include "core/MobileMessageTool.h"
#include "core/Opcodes.h"
#include "platform/widgets/UISprite.h"
#include "pvp/planewar/finals/WeiMianZhanEmailRewardPanel.h"
#include "pvp/planewar/finals/WeiMianZhanYaZhuInfoBar.h"
#include "pvp/planewar/finals/WeiMianZhanYaZhuInfoPanel.h"
#include "pvp/planewar/finals/WeiMianZhanYaZhuPanel.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "social/mail/EmailVo.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/SelectBtn.h"
#include "ui/widgets/SelectGroup.h"

using nlohmann::json;

namespace {
class PlaneWarBetTest : public PlaneWarFinalsTest {
protected:
    // The popup of a bout, drawn from its answer.
    WeiMianZhanYaZhuPanel* OpenBet(const json& bout) {
        // Drops a popup left by an earlier call and lets a frame pass, so that the next one starts
        // from nothing. Create names the bout by its rank "i", and the bout message received after
        // it fills the window; without that answer there would be nothing to check.
        ui->Destroy(PANEL_ID::WeiMianZhanYaZhuPanel);
        Frame();
        auto* p = Open<WeiMianZhanYaZhuPanel>(PANEL_ID::WeiMianZhanYaZhuPanel);
        if (!p) return nullptr;
        p->Create(bout["i"].get<int32_t>());
        Receive(Bouts({bout}, 2));
        return p;
    }
    // Looks at the red channel alone, which is enough to tell a blackened button. A missing sprite
    // counts as not black.
    static bool Black(const plat::Ref<plat::UISprite>& s) { return s.Get() && s->color().r == 0.0f; }
    static std::vector<bool> Stakes(WeiMianZhanYaZhuPanel* p) { return {p->s0->Enable(), p->s1->Enable(), p->s2->Enable()}; }
    // Sides count from 1 as in the server's "ya1" and "ya2", while the buttons count from 0, so
    // side 2 is btnSupport1.
    void Support(WeiMianZhanYaZhuPanel* p, int side) { Click((side == 1 ? p->btnSupport0 : p->btnSupport1)->gameObject()); }
    // The tests vary four fields: "a" the id, "b" the type that decides which list takes the mail,
    // "e" the reward text, and "g" whether it was claimed. The text is "mail" plus the id, so a
    // popup can be traced to its mail.
    static json Mail(int id, int eType, const std::string& reward, bool claimed) {
        return {{"a", id}, {"b", eType}, {"c", ""}, {"d", "mail" + std::to_string(id)}, {"e", reward}, {"f", 0}, {"g", claimed},
                {"h", ""}, {"i", false}};
    }
    static std::vector<int> Listed(WeiMianZhanYaZhuInfoPanel* p) {
        std::vector<int> out;
        // Returns ids in display order, so callers check sorting as well as membership. The
        // pointer form of any_cast gives null for an entry of another type, which is then skipped
        // instead of throwing.
        for (const auto& vo : p->scroller->datas)
            if (const auto* a = std::any_cast<WeiMianZhanYaZhuInfoBar::Args>(&vo->data)) out.push_back(a->mail->id);
        return out;
    }
};
} // namespace

TEST_F(PlaneWarBetTest, TheWindowIsOpenStrictlyBetweenItsTwoInstants) {
    WeiMianZhanYaZhuPanel* p = OpenBet(Bout(26));
    ASSERT_TRUE(p);
    // Betting opens eight hours before the evening's start. Times are in milliseconds, so the
    // cases one unit inside either end pin both limits as excluded.
    const int64_t opens = Evening2() - 8 * 3600 * 1000;
    for (const auto& [at, open] : std::vector<std::pair<int64_t, bool>>{
             {opens, false}, {opens + 1, true}, {Evening2() - 1, true}, {Evening2(), false}}) {
        Now(at);
        EXPECT_EQ(p->WindowOpen(), open) << at - opens;
    }
    // 26 hours plus 61 seconds is written 26:01:01; wrapping the hours at 24 would give 02.
    EXPECT_EQ(WeiMianZhanYaZhuPanel::CountDown(26 * 3600000 + 61000), "26:01:01") << "whole hours, not hours of a day";
}

TEST_F(PlaneWarBetTest, EveryRefusedBetEndsWithItsOneTipAndNoRequest) {
    // With both balances at zero a shortage is possible in every case, so the cases that expect
    // another tip also prove that their check comes before the balance check.
    game().dataPool->roleVo.rmb = 0;
    game().dataPool->roleVo.xuejing = 0;
    const int64_t closed = Beijing(2024, 3, 21, 11);
    const int64_t open = Beijing(2024, 3, 21, 14);
    json staked = Bout(26);
    staked["ya1"] = 10;
    // The table fixes the order of the checks. A missing side 2 is told even while betting is
    // closed, but with side 1 missing the closed window is told first. An existing stake on side 1
    // also refuses a bet on side 2. Bout 26 is paid in blood essence and bout 25 in diamonds.
    struct Case {
        const char* what;
        json bout;
        int64_t now;
        int side;
        const char* tip;
    } cases[] = {
        {"side 1 bye, closed, on side 1", Bout(26, "", "b"), closed, 1, "不在支持时间内"},
        {"side 1 bye, closed, on side 2", Bout(26, "", "b"), closed, 2, "不在支持时间内"},
        {"side 2 bye, closed, on side 2", Bout(26, "a", ""), closed, 2, "当前轮空"},
        {"side 2 bye, open, on side 2", Bout(26, "a", ""), open, 2, "当前轮空"},
        {"stake placed", staked, open, 2, "当前已支持"},
        {"blood essence short", Bout(26), open, 1, "血精不足"},
        {"diamonds short", Bout(25), open, 1, "钻石不足"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Now(c.now);
        WeiMianZhanYaZhuPanel* p = OpenBet(c.bout);
        ASSERT_TRUE(p);
        // Cleared after the popup is open, so that what opening it sends is not mistaken for a
        // bet.
        session().ClearRequests();
        Support(p, c.side);
        EXPECT_EQ(LastTip(), c.tip);
        // A refusal comes before the confirmation, so neither a dialog nor request 301 may appear.
        EXPECT_TRUE(ui->confirms.empty());
        EXPECT_TRUE(Sent(301).empty());
    }
}

TEST_F(PlaneWarBetTest, APlacedStakeLightsItsSideAndOnlyItsStakeButton) {
    json onTwo = Bout(26);
    onTwo["ya2"] = 20;
    WeiMianZhanYaZhuPanel* p = OpenBet(onTwo);
    ASSERT_TRUE(p);
    // The supported side keeps its colour and the other one goes black. In the last part of the
    // test black marks the missing opponent's side instead.
    EXPECT_FALSE(Black(p->btnSupport1));
    EXPECT_TRUE(Black(p->btnSupport0));
    EXPECT_EQ(p->txtSupport1->text(), "已支持");
    EXPECT_EQ(p->txtSupport0->text(), "支持");
    EXPECT_EQ(Stakes(p), (std::vector<bool>{false, true, false}));
    // The group's selection is the price itself, 20, not the position of the button s1.
    EXPECT_EQ(p->radioGroup->nowSelect, 20);
    onTwo["ya2"] = 7;
    p = OpenBet(onTwo);
    ASSERT_TRUE(p);
    EXPECT_EQ(Stakes(p), (std::vector<bool>{false, false, false})) << "a stake matching no price";
    p = OpenBet(Bout(26, "", "b"));
    ASSERT_TRUE(p);
    EXPECT_EQ(Stakes(p), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(Black(p->btnSupport0)) << "the bye's side";
    EXPECT_FALSE(Black(p->btnSupport1));
    EXPECT_EQ(p->txtName0->text(), "当前轮空");
}

TEST_F(PlaneWarBetTest, AConfirmedBetIsToldAndReportedOnlyOnceTheBoutShowsTheStake) {
    RedovEdaSDKHelper sdk;
    sdk.enable = true;
    // Covers the stake of 20 and makes the balance reported after it 80.
    game().dataPool->roleVo.xuejing = 100;
    // Parses the coin trade reports out of the native requests at each call, so a call made later
    // sees the reports added meanwhile.
    auto trades = [&] {
        std::vector<json> out;
        for (const auto& r : native().Requests())
            if (r.name == MobileMessageTool::Request_ReportRedovEdaCoinTrade) out.push_back(json::parse(r.text));
        return out;
    };
    // Both rounds place the same bet and receive the same final bout. They differ in the refusal
    // received between, which must make the later stake count for nothing.
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "taken");
        WeiMianZhanYaZhuPanel* p = OpenBet(Bout(26));
        ASSERT_TRUE(p);
        // Picks the stake of 20 before supporting; the request below carries the amount selected
        // at that time.
        Click(p->s1->gameObject());
        session().ClearRequests();
        native().ClearRequests();
        ui->tips.clear();
        ui->confirms.clear();
        Support(p, 2);
        ASSERT_EQ(ui->confirms.size(), 1u);
        EXPECT_EQ(ui->confirms[0].text, "一场比赛只能支持一次，是否确定支持n2？");
        // Calls the dialog's stored callback with its stored parameter, which stands for pressing
        // OK. The request goes out from here, not from the support click.
        ui->confirms[0].ok(ui->confirms[0].paramOK);
        Frame();
        const auto bets = Sent(301);
        ASSERT_EQ(bets.size(), 1u);
        EXPECT_EQ(bets[0]["operate"], 1);
        EXPECT_EQ(bets[0]["rank"], 26);
        // The amount travels in "rmb" even though bout 26 is paid in blood essence; the currency
        // follows from the bout. "b" is the role on side 2.
        EXPECT_EQ(bets[0]["rmb"], 20);
        EXPECT_EQ(bets[0]["roleId"], "b");
        EXPECT_TRUE(ui->tips.empty()) << "nothing is told before the server answers";
        // A zero in "a" marks the refusal and "d" names the request it answers, 301. The accepted
        // claim in the mail test has 1 there.
        if (refused) Receive(json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 0}, {"b", 0}, {"c", ""}, {"d", 301}});
        json taken = Bout(26);
        taken["ya2"] = 20;
        Receive(Bouts({taken}, 2));
        if (refused) {
            EXPECT_TRUE(ui->tips.empty());
            EXPECT_TRUE(trades().empty());
            continue;
        }
        EXPECT_EQ(LastTip(), "支持n2成功！");
        ASSERT_EQ(trades().size(), 1u);
        EXPECT_EQ(trades()[0]["TradeType"], "位面战押注");
        EXPECT_EQ(trades()[0]["CoinId"], "19");
        // Spending is reported as a negative amount.
        EXPECT_EQ(trades()[0]["CoinAmount"], -20);
        EXPECT_EQ(trades()[0]["BalanceAmount"], 80) << "the balance after the stake";
    }
}

TEST_F(PlaneWarBetTest, RewardItemsMergeCurrenciesByTypeAndOtherItemsByTypeAndId) {
    // Entries are split by '#' and read as type|id|count. Types 3 and 19 merge whatever their id
    // and come out with the negated type as id: 50 and 70 of type 3 become "3|-3|120". Other items
    // need the same type and id, as 2|7 with 1 and 4 gives 5. A merged entry keeps the place of
    // its first part.
    struct Case {
        const char* text;
        std::vector<std::string> entries;
    } cases[] = {
        {"3|0|50#1|15|2#3|0|70", {"3|-3|120", "1|15|2"}},
        {"1|3|1#3|0|5", {"1|3|1", "3|-3|5"}},
        {"19|1|2#19|2|3#2|7|1#2|7|4", {"19|-19|5", "2|7|5"}},
        // a sum past the 64-bit range stays at its end
        {"3|0|6766266665666672666#3|0|6766266665666672666", {"3|-3|9223372036854775807"}},
        {"1|2#x|1|1#", {}},
        {"", {}},
    };
    // Entries with too few fields, a type that is no number, or no text at all are dropped, so
    // such input gives an empty list and no error.
    for (const Case& c : cases) EXPECT_EQ(WeiMianZhanEmailRewardPanel::Merge(c.text), c.entries) << c.text;
}

TEST_F(PlaneWarBetTest, EachMailListShowsItsOwnMailsAndAClaimOpensTheRewardPopup) {
    Receive(json{{"pd", WeiMianZhanModel::kPdEmail},
                 {"operate", 1},
                 {"rmb", 300},
                 {"xuejing", 40},
                 {"emails", {Mail(5, 1, "", false), Mail(4, 3, "3|0|9", false), Mail(3, 1, "3|0|1", true),
                             Mail(2, 1, "3|0|50", false), Mail(1, 3, "", false)}}});
    auto* support = Open<WeiMianZhanYaZhuInfoPanel>(PANEL_ID::WeiMianZhanYaZhuInfoPanel);
    ASSERT_TRUE(support);
    EXPECT_EQ(Sent(300).back()["operate"], 4);
    // This answer has no mails, yet the list still shows the earlier ones: an empty batch adds
    // nothing and must not clear what is already held.
    Receive(json{{"pd", WeiMianZhanModel::kPdEmail}, {"operate", 1}, {"rmb", 300}, {"xuejing", 40}, {"emails", json::array()}});
    EXPECT_EQ(Listed(support), (std::vector<int>{2, 3, 5})) << "reward to claim, claimed, text only";
    EXPECT_EQ(support->txtAllReward->text(), "300");
    EXPECT_EQ(support->txtXueJingReward->text(), "40");

    session().ClearRequests();
    // Mail 4 belongs to the other list but is claimed from here too. Mail 3 is already claimed,
    // and 5 and 1 carry no reward, which leaves 2 and 4.
    Click(support->btnYiJian.Get());
    std::vector<int> claimed;
    for (const json& r : Sent(300)) claimed.push_back(r["id"]);
    EXPECT_EQ(claimed, (std::vector<int>{2, 4})) << "claim all takes every unclaimed reward, of either list";

    ASSERT_TRUE(support->scroller->GetBar(0));
    session().ClearRequests();
    // The claim-all requests were never answered, so mail 2 is still unclaimed and first in the
    // list, and clicking its row claims it singly.
    Click(support->scroller->GetBar(0)->gameObject());
    ASSERT_EQ(Sent(300).size(), 1u);
    EXPECT_EQ(Sent(300)[0]["operate"], 2);
    EXPECT_EQ(Sent(300)[0]["id"], 2);
    Receive(json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 1}, {"b", 0}, {"c", "3|0|50#1|15|2#3|0|70"}, {"d", 300}});
    Frame();
    plat::GameObject* popup = ui->GetPanelById(PANEL_ID::WeiMianZhanEmailRewardPanel);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->GetComponent<WeiMianZhanEmailRewardPanel>()->txtDesc->text(), "mail2");
    ui->Destroy(PANEL_ID::WeiMianZhanYaZhuInfoPanel);
    Frame();

    // The same component under another panel id lists the mails of type 3. Mail 4, with a reward
    // still to claim, comes before mail 1, which has none.
    auto* rewards = Open<WeiMianZhanYaZhuInfoPanel>(PANEL_ID::WeiMianZhanBenFuRewardPanel);
    ASSERT_TRUE(rewards);
    rewards->Show(EventParam());
    EXPECT_EQ(Listed(rewards), (std::vector<int>{4, 1}));
}
