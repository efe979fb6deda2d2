/*
 * Plays the betting popup against simulated server messages and a set clock. A list message puts
 * the bout into a model, the popup is created from that model's entry and asks for the bout, and a
 * second message makes it draw. The tests then check the countdown, which side and stake can be
 * chosen, the bet and its trade report, and the bouts that can only be watched. The remembered
 * stake choice is static and outlives each popup.
 */
#include <gtest/gtest.h>

#include "XueZhanFixture.h"
#include "account/sdk/RedovEdaSDKHelper.h"
#include "core/DataPool.h"
#include "core/MobileMessageTool.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "pvp/arena/knockout/XueZhanYaZhuPanel.h"
#include "pvp/arena/model/XueZhanModel.h"
#include "ui/widgets/SelectBtn.h"
#include "ui/widgets/SelectGroup.h"

namespace {

using json = nlohmann::json;
const std::string kSide0 = "XueZhanYaZhuPanel/Window/group/side0/";
const std::string kSide1 = "XueZhanYaZhuPanel/Window/group/side1/";

class XueZhanYaZhuTest : public XueZhanTest {
protected:
    // The popup on a bout of `round` of the bracket of `msgPd`, answered with the bout as `bout`.
    XueZhanYaZhuPanel* OpenOn(int32_t round, const json& bout, int msgPd = 1101) {
        // A round other than 32, 16 or 8 falls through to the biwu4 key.
        const char* key = round == 32 ? "biwu32" : round == 16 ? "biwu16" : round == 8 ? "biwu8" : "biwu4";
        // The list has to be received before the popup is created, because Create is handed the
        // entry that GetBiWuVo finds in the model.
        Receive(json{{"pd", msgPd}, {"operate", 1}, {key, {bout}}, {"winIds", winIds}});
        XueZhanModel& m = msgPd == 1101 ? own() : all();
        auto* p = Open<XueZhanYaZhuPanel>(PANEL_ID::XueZhanYaZhuPanel);
        if (!p) return nullptr;
        p->Create(m.GetBiWuVo(round, bout["i"]), round, &m);
        Frame();
        return p;
    }
    // Sends the bout under operate 2, where OpenOn uses operate 1 for the list. The popup keeps
    // its group hidden until this message comes, so tests that look at names, buttons or stakes
    // call it after OpenOn.
    void Answer(int32_t round, const json& bout, int msgPd = 1101) {
        const char* key = round == 32 ? "biwu32" : round == 16 ? "biwu16" : round == 8 ? "biwu8" : "biwu4";
        Receive(json{{"pd", msgPd}, {"operate", 2}, {key, {bout}}, {"winIds", winIds}});
    }
    // Looks at the red channel only. A missing button or sprite reads as not black, so only a true
    // result shows that the button was found.
    bool Black(const std::string& button) {
        plat::GameObject* go = Find(button);
        auto* s = go ? go->GetComponent<plat::UISprite>() : nullptr;
        return s && s->color().r == 0.0f;
    }
    std::vector<bool> StakesEnabled(XueZhanYaZhuPanel* p) { return {p->s0->Enable(), p->s1->Enable(), p->s2->Enable()}; }
    std::vector<std::string> Tips() const { return ui->tips; }
    // Goes out with both the list and the answer, so a test that needs values here sets them
    // before calling OpenOn.
    json winIds = json::array();
};

TEST_F(XueZhanYaZhuTest, OpeningAsksForTheBoutAndDrawsOnTheAnswer) {
    winIds = {"x", "r1", "r1", "r1", "r1", "r1"};
    session().ClearRequests();
    // The list message overrides three fields of the bout while the answer below is a plain
    // Bout(4), so the checks after the answer read what the answer brought.
    XueZhanYaZhuPanel* p = OpenOn(8, Bout(4, {{"zhuanshen1", 2}, {"jx1", {12}}, {"jx2", json::array()}}));
    ASSERT_TRUE(p);
    const auto asked = Sent(271);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["operate"], 4);
    EXPECT_EQ(asked[0]["index"], 4);
    EXPECT_EQ(asked[0]["rank"], 8);
    // A query and a bet share message 271: operate 4 with rmb 0 asks for the bout, while operate 1
    // with a stake places the bet.
    EXPECT_EQ(asked[0]["rmb"], 0);
    EXPECT_EQ(asked[0]["roleId"], "");
    EXPECT_FALSE(Active("XueZhanYaZhuPanel/Window/group")) << "nothing drawn before the answer";

    Answer(8, Bout(4));
    EXPECT_TRUE(Active("XueZhanYaZhuPanel/Window/group"));
    EXPECT_EQ(Text(kSide0 + "txtName0"), "甲");
    EXPECT_EQ(Text(kSide1 + "txtName1"), "乙");
    EXPECT_EQ(Text(kSide0 + "groupBuff0/txtBuff0"), "-50%");
    EXPECT_EQ(Text(kSide0 + "txtZhanLi0"), "499") << "half of 999, rounded down";
    EXPECT_FALSE(Active(kSide1 + "groupBuff1"));
    EXPECT_EQ(Text(kSide1 + "txtZhanLi1"), "2000");
    EXPECT_EQ(Text("XueZhanYaZhuPanel/Window/radioGroup/s1/txtPrice1"), "300");
    // Substitutes packed front row first, each tagged with its row.
    EXPECT_EQ(p->heroIconSub1[0]->simpleVo->templateId, 13);
    EXPECT_EQ(p->imgTb1[0]->spriteName(), "bs_qian");
    EXPECT_EQ(p->heroIconSub1[1]->simpleVo->templateId, 14);
    EXPECT_EQ(p->imgTb1[1]->spriteName(), "bs_hou");
    EXPECT_EQ(p->heroIconMain2[0]->simpleVo->templateId, 13);
    EXPECT_EQ(p->heroIconSub2[1]->simpleVo->templateId, 12);
}

TEST_F(XueZhanYaZhuTest, CountdownReadsTheWindowAhead) {
    // The clock counts milliseconds, so 26 hours and half a second remain. The spare half second
    // keeps the whole seconds at 02:00:00 as long as the frames use up less than that.
    Now(March(14, 13) - 500); // Thursday 13:00: 26 hours before Friday 15:00
    XueZhanYaZhuPanel* p = OpenOn(32, Bout(1));
    ASSERT_TRUE(p);
    Answer(32, Bout(1));
    Frame();
    EXPECT_EQ(Text("XueZhanYaZhuPanel/Window/time/txtCountDown"), "02:00:00") << "the hours wrap at 24";
    EXPECT_EQ(Text("XueZhanYaZhuPanel/Window/time/imgTimeBg"), "支持开始时间");
    // Inside the window the countdown runs to its end instead of its start: from 20:00 to 20:30
    // leaves 00:30:00, and the caption changes with it.
    Now(March(15, 20) - 500);
    Frame();
    EXPECT_EQ(Text("XueZhanYaZhuPanel/Window/time/txtCountDown"), "00:30:00");
    EXPECT_EQ(Text("XueZhanYaZhuPanel/Window/time/imgTimeBg"), "支持截止时间");
    // No half second is taken off here: the closing instant itself already counts as closed, which
    // empties the text, hides the caption and stops the updates.
    Now(March(15, 20, 30));
    Frame();
    EXPECT_EQ(Text("XueZhanYaZhuPanel/Window/time/txtCountDown"), "");
    EXPECT_FALSE(Active("XueZhanYaZhuPanel/Window/time/imgTimeBg"));
    EXPECT_FALSE(p->ifUpdate);
}

TEST_F(XueZhanYaZhuTest, BetStateFollowsTheWindowAndTheStakes) {
    // Without a stake, the window decides everything: all on when open, all off when closed. With
    // a stake, the window no longer matters: the backed side stays white, the other turns black,
    // and only the button of that price stays enabled. For example, ya1 of 300 blackens side 1 and
    // leaves s1 alone enabled.
    const struct {
        bool open;
        int ya1, ya2;
        bool black0, black1;
        std::vector<bool> stakes;
    } cases[] = {
        {true, 0, 0, false, false, {true, true, true}},    {true, 300, 0, false, true, {false, true, false}},
        {true, 0, 500, true, false, {false, false, true}}, {false, 0, 0, true, true, {false, false, false}},
        {false, 100, 0, false, true, {true, false, false}}, {false, 0, 300, true, false, {false, true, false}},
    };
    for (const auto& c : cases) {
        Now(c.open ? March(16, 15) : March(11, 12));
        XueZhanYaZhuPanel* p = OpenOn(8, Bout(2, {{"ya1", c.ya1}, {"ya2", c.ya2}}));
        ASSERT_TRUE(p);
        Answer(8, Bout(2, {{"ya1", c.ya1}, {"ya2", c.ya2}}));
        const std::string at = std::to_string(c.open) + " " + std::to_string(c.ya1) + " " + std::to_string(c.ya2);
        EXPECT_EQ(Black(kSide0 + "btnSupport0"), c.black0) << at;
        EXPECT_EQ(Black(kSide1 + "btnSupport1"), c.black1) << at;
        EXPECT_EQ(StakesEnabled(p), c.stakes) << at;
        // No case has stakes on both sides, so the nonzero one is the stake. The fourth case
        // follows stakes of 300 and 500 and still expects 100, so showing a stake must not
        // overwrite the remembered choice.
        const int stake = c.ya2 ? c.ya2 : c.ya1;
        EXPECT_EQ(p->radioGroup->nowSelect, stake ? stake : 100) << at << ": the stake, else the last choice";
        ui->Destroy(PANEL_ID::XueZhanYaZhuPanel);
        Frame();
    }
    // A stake equal to no price: the side white, no stake button.
    XueZhanYaZhuPanel* p = OpenOn(8, Bout(2, {{"ya1", 77}}));
    Answer(8, Bout(2, {{"ya1", 77}}));
    EXPECT_FALSE(Black(kSide0 + "btnSupport0"));
    EXPECT_EQ(StakesEnabled(p), (std::vector<bool>{false, false, false}));
}

TEST_F(XueZhanYaZhuTest, TheLastChoiceCarriesToEveryRound) {
    Now(March(16, 15));
    XueZhanYaZhuPanel* p = OpenOn(8, Bout(2));
    ASSERT_TRUE(p);
    Answer(8, Bout(2));
    EXPECT_EQ(p->radioGroup->nowSelect, 100) << "price1 before any choice";
    Click(Find("XueZhanYaZhuPanel/Window/radioGroup/s1"));
    EXPECT_EQ(p->radioGroup->nowSelect, 300);
    // The position of the button is remembered, not its price: position 1 means 300 in round 8 and
    // 200 in round 16.
    EXPECT_EQ(XueZhanYaZhuPanel::lastChoose, 1);
    ui->Destroy(PANEL_ID::XueZhanYaZhuPanel);
    Frame();
    p = OpenOn(16, Bout(3));
    ASSERT_TRUE(p);
    // No answer has been sent for this popup, so the selection has to be in place before the bout
    // is drawn.
    EXPECT_EQ(p->radioGroup->nowSelect, 200) << "the price2 of round 16";
}

TEST_F(XueZhanYaZhuTest, SupportRefusesOrConfirmsThenBets) {
    RedovEdaSDKHelper sdk;
    sdk.enable = true;
    Now(March(16, 15)); // round 8 open
    plat::GameObject* support0 = nullptr;
    // Every call replaces the popup, so support0 is looked up again each time. A failed
    // ASSERT_TRUE returns from this lambda only, and the test carries on with the earlier pointer.
    auto open = [&](int32_t round, const json& bout) {
        ui->Destroy(PANEL_ID::XueZhanYaZhuPanel);
        Frame();
        ASSERT_TRUE(OpenOn(round, bout));
        Answer(round, bout);
        support0 = Find(kSide0 + "btnSupport0");
    };
    open(16, Bout(1));
    Click(support0);
    EXPECT_EQ(LastTip(), "不在支持时间内") << "a window is open, but another round's";
    // The stake lies on side 1 and the click on side 0: a stake on either side is enough to
    // refuse.
    open(8, Bout(2, {{"ya2", 100}}));
    Click(support0);
    EXPECT_EQ(LastTip(), "当前已支持");
    // One short of the selected stake of 100.
    game().dataPool->roleVo.rmb = 99;
    open(8, Bout(2));
    Click(support0);
    EXPECT_EQ(LastTip(), "钻石不足");
    EXPECT_TRUE(ui->confirms.empty());

    // The popup stays open while the balance changes, so the balance has to be read at the click
    // and not when the popup is created.
    game().dataPool->roleVo.rmb = 1000;
    session().ClearRequests();
    Click(Find(kSide1 + "btnSupport1"));
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "一场比赛只能支持一次，是否确定支持乙？");
    // The dialog is only recorded, so the test confirms it by calling ok with the parameter stored
    // beside it.
    ui->confirms[0].ok(ui->confirms[0].paramOK);
    const auto bets = Sent(271);
    ASSERT_EQ(bets.size(), 1u);
    EXPECT_EQ(bets[0]["operate"], 1);
    EXPECT_EQ(bets[0]["index"], 2);
    EXPECT_EQ(bets[0]["rank"], 8);
    EXPECT_EQ(bets[0]["rmb"], 100);
    EXPECT_EQ(bets[0]["roleId"], "r2");

    // Collects the trade reports out of all native requests made since the last clear, parsed from
    // their text.
    auto trades = [&] {
        std::vector<json> out;
        for (const auto& r : native().Requests())
            if (r.name == MobileMessageTool::Request_ReportRedovEdaCoinTrade) out.push_back(json::parse(r.text));
        return out;
    };
    native().ClearRequests();
    Answer(8, Bout(7));
    EXPECT_TRUE(trades().empty()) << "the backed bout shows no stake yet";
    // The spend is reported when an answer shows the stake on the backed bout, not when the bet is
    // sent. It is negative because the coins leave the player.
    Answer(8, Bout(2, {{"ya2", 100}}));
    ASSERT_EQ(trades().size(), 1u);
    EXPECT_EQ(trades()[0]["TradeType"], "血战押注");
    EXPECT_EQ(trades()[0]["CoinAmount"], -100);
    EXPECT_TRUE(Black(kSide0 + "btnSupport0")) << "the popup redraws with the stake";
}

TEST_F(XueZhanYaZhuTest, AllServerBoutsAreWatchedNotBacked) {
    // Round 8 is open for betting at this time, so the black buttons and the refusal below come
    // from the bout belonging to the all() model, not from the clock.
    Now(March(16, 15));
    session().ClearRequests();
    XueZhanYaZhuPanel* p = OpenOn(8, Bout(6), 1110);
    ASSERT_TRUE(p);
    ASSERT_EQ(Sent(282).size(), 1u);
    EXPECT_EQ(Sent(282)[0]["operate"], 4);
    EXPECT_EQ(Sent(282)[0]["index"], 6);
    EXPECT_EQ(Sent(282)[0]["rank"], 8);
    EXPECT_TRUE(Sent(271).empty());
    Answer(8, Bout(6), 1110);
    EXPECT_TRUE(Black(kSide0 + "btnSupport0"));
    EXPECT_TRUE(Black(kSide1 + "btnSupport1"));
    EXPECT_EQ(StakesEnabled(p), (std::vector<bool>{false, false, false}));
    session().ClearRequests();
    Click(Find(kSide0 + "btnSupport0"));
    EXPECT_EQ(LastTip(), "不在支持时间内");
    EXPECT_TRUE(ui->confirms.empty());
    // Checks the whole request list, not just one message number, so a refused click may send
    // nothing at all.
    EXPECT_TRUE(session().RequestJson().empty());
}

} // namespace
