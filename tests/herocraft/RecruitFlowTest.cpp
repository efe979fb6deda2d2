/*
 * Plays the recruitment screen from the press to the reward. A press checks the price, sends
 * requests read back with Sent(6) and sets ifClick, which blocks further pulls until a result, a
 * refusal or a timeout clears it. A matching result starts a timed summoning that ends in the
 * single, ten or hundred reward panel. Meanwhile HeroFirstGetManager holds back newly gained
 * heroes, and their pop-up in turn pauses the dealing of cards. The tests move the clock with
 * Advance, so the durations in them bracket the screen's own delays.
 */
#include "RecruitFixture.h"

#include <nlohmann/json.hpp>

#include <type_traits>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "herocraft/recruit/ChouJiangCellVo.h"
#include "herocraft/recruit/HeroFirstGetManager.h"
#include "herocraft/recruit/HeroFirstGetPanel.h"
#include "herocraft/recruit/RewardTenCell.h"
#include "herocraft/recruit/ZHaoMuRewardPanel.h"
#include "herocraft/recruit/ZhaoMuPanel.h"
#include "hub/reddot/RedPointUi.h"
#include "platform/runtime/Random.h"
#include "herocraft/recruit/ZhaoMuReward100Panel.h"
#include "herocraft/recruit/ZhaoMuRewardTenPanel.h"
#include "platform/widgets/UILabel.h"

namespace {

std::string Text(const plat::Ref<plat::UILabel>& l) { return l ? l->text() : "<none>"; }
template <class W>
bool Shown(const plat::Ref<W>& w) {
    // A GameObject is asked directly, a widget through its object; if constexpr keeps the branch
    // that does not fit the type from being compiled. A hidden parent counts as hidden here.
    if constexpr (std::is_same_v<W, plat::GameObject>) return w && w->activeInHierarchy();
    else return w && w->gameObject()->activeInHierarchy();
}

class RecruitFlowTest : public RecruitTest {
protected:
    RecruitFlowTest() {
        // Ten heroes of one pull: colours 3, 5, 3, 4, 1, 2, 3, 4, 1, 5.
        const int colours[] = {3, 5, 3, 4, 1, 2, 3, 4, 1, 5};
        for (int i = 0; i < 10; ++i) {
            ten.push_back(20001 + i);
            // Template 20001 + i gets colours[i]: 20002 and 20010 are the two of colour 5, 20004
            // and 20008 those of colour 4.
            AddTemplate(20001 + i, colours[i]);
        }
    }
    ZhaoMuPanel* OpenScreen() {
        auto* p = Open<ZhaoMuPanel>(PANEL_ID::ZhaoMuPanel);
        Frame();
        return p;
    }
    std::vector<int32_t> ten;
};

TEST_F(RecruitFlowTest, PricesShownAndTooFewDiamondsSendNothing) {
    ZhaoMuPanel* p = OpenScreen();
    ASSERT_TRUE(p);
    EXPECT_EQ(Text(p->txtOneRmb), "200");
    EXPECT_EQ(Text(p->txtTenRmb), "1800");
    EXPECT_FALSE(Shown(p->txtItemNum));
    // One diamond short of the ten price, and below one short of the single price, so both limits
    // are tested at their edge.
    game().dataPool->roleVo.rmb = 1799;
    p->BtnClick(p->btnTenRmb.Get());
    game().dataPool->roleVo.rmb = 199;
    p->BtnClick(p->btnOneRmb.Get());
    EXPECT_EQ(ui->tips, (std::vector<std::string>{"钻石不足", "钻石不足"}));
    EXPECT_TRUE(Sent(6).empty());
    // A ticket in the bag: the ten price gives way to the count and no price is checked.
    AddItem(4300027, 3);
    EventCenter::instance->CallEvent(Opcodes::RESPONSE_PACKAGE, EventParam{});
    EXPECT_EQ(Text(p->txtItemNum), "3");
    EXPECT_FALSE(Shown(p->txtTenRmb));
    // The role still has 199 diamonds, so this pull can only go out on the ticket.
    p->BtnClick(p->btnTenRmb.Get());
    ASSERT_EQ(Sent(6).size(), 1u);
    EXPECT_EQ(Sent(6)[0]["id"], 2);
}

TEST_F(RecruitFlowTest, FreeSinglePullWithNoDiamondsShowsItsHero) {
    game().dataPool->roleVo.rmb = 0;
    // A free time one second in the past makes the single pull free; the fixture sets it an hour
    // ahead.
    state().oneRmbTime = kNow - 1000;
    ZhaoMuPanel* p = OpenScreen();
    EXPECT_TRUE(Shown(p->imgMianFei));
    EXPECT_FALSE(Shown(p->txtOneRmb));
    p->BtnClick(p->btnOneRmb.Get());
    ASSERT_EQ(Sent(6).size(), 1u);
    EXPECT_EQ(Sent(6)[0]["id"], 1);
    EXPECT_TRUE(p->spends.front().item.empty()); // nothing to report for a free pull
    p->BtnClick(p->btnOneRmb.Get());
    EXPECT_EQ(Sent(6).size(), 1u); // one pull at a time
    // The result frees the buttons at once, while the reveal panel stays up a little longer and
    // then gives way to the hero pop-up.
    Result(1, "8|20002|1");
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhaoMuRewardPanel));
    EXPECT_FALSE(p->ifClick);
    Advance(0.8);
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhaoMuRewardPanel));
    auto* pop = Panel<HeroFirstGetPanel>(PANEL_ID::HeroFirstGetPanel);
    ASSERT_TRUE(pop); // also for a hero already owned
    EXPECT_EQ(Text(pop->txtName), "英雄20002");
}

TEST_F(RecruitFlowTest, TenPullHoldsTheNewHeroUntilItsCardIsDealt) {
    ZhaoMuPanel* p = OpenScreen();
    p->BtnClick(p->btnTenRmb.Get());
    ASSERT_EQ(Sent(6).size(), 1u);
    // The new figure arrives before the pull's result. The manager must hold it, or the pop-up
    // would give the hero away before the summoning.
    NewFigures({20004}); // colour 4, new
    EXPECT_FALSE(IsOpen(PANEL_ID::HeroFirstGetPanel));
    Result(2, Heroes(ten));
    // Time since the result: the skip button is there at 2.1 s, the reward panel is still closed
    // at 4.8 s and open at 4.95 s.
    Advance(2.1);
    EXPECT_TRUE(Shown(p->btnSkip));
    Advance(2.7);
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhaoMuRewardTenPanel));
    Advance(0.15);
    auto* res = Panel<ZhaoMuRewardTenPanel>(PANEL_ID::ZhaoMuRewardTenPanel);
    ASSERT_TRUE(res);
    EXPECT_FALSE(p->ifClick);
    std::vector<int32_t> dealt;
    for (RewardTenCell* c : res->order) dealt.push_back(c->staticHero.templeteId);
    // Highest colour first; equal colours keep the order of the reward text.
    EXPECT_EQ(dealt, (std::vector<int32_t>{20002, 20010, 20004, 20008, 20001, 20003, 20007, 20006, 20005, 20009}));
    Advance(0.8);
    // nowIndex counts from 0, so 2 is the third card, 20004, with 20002 and 20010 dealt before it.
    EXPECT_EQ(res->nowIndex, 2); // stopped at the new hero's card
    auto* pop = Panel<HeroFirstGetPanel>(PANEL_ID::HeroFirstGetPanel);
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->staticHeroVo.templeteId, 20004);
    res->ClickCloseBg(nullptr);
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhaoMuRewardTenPanel)); // not before the last card
    Advance(2.0);
    pop->BtnClick(pop->btnClose.Get());
    Frame();
    EXPECT_TRUE(IsOpen(PANEL_ID::HeroFirstGetPanel)); // the close button waits 2.5 s
    EXPECT_EQ(res->nowIndex, 2);
    // With the 2.0 s above, the pop-up is now at least 2.6 s old and past its wait.
    Advance(0.6);
    pop->BtnClick(pop->btnClose.Get());
    Advance(0.1);
    EXPECT_FALSE(IsOpen(PANEL_ID::HeroFirstGetPanel));
    // Closing the pop-up resumes the dealing. nowIndex ends at 10, one past the last card, and
    // from then on the background may close the panel.
    Advance(4);
    EXPECT_EQ(res->nowIndex, 10);
    EXPECT_TRUE(res->blClose);
    EXPECT_TRUE(HeroFirstGetManager::Instance().showList.empty());
}

TEST_F(RecruitFlowTest, OnlyThisScreensPendingPullsStartASummoning) {
    ZhaoMuPanel* p = OpenScreen();
    Result(2, Heroes(ten)); // nothing sent yet
    p->BtnClick(p->btnTenRmb.Get());
    Result(2, Heroes(ten), 32); // a shop purchase's result
    // 5 s is longer than a summoning takes, so a wrongly accepted result would have opened the
    // panel by now, yet it is short of the timeout that would free the buttons.
    Advance(5);
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhaoMuRewardTenPanel));
    EXPECT_TRUE(p->ifClick);
    Result(2, Heroes(ten));
    Advance(5);
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhaoMuRewardTenPanel));
}

TEST_F(RecruitFlowTest, ARefusalOrSilenceFreesTheButtons) {
    ZhaoMuPanel* p = OpenScreen();
    p->BtnClick(p->btnTenRmb.Get());
    EXPECT_TRUE(HeroFirstGetManager::Instance().delayStart);
    // Success type 27 with a text instead of rewards is the refusal. It has to lift the manager's
    // hold too, or later new heroes would stay queued.
    Result(0, "钻石不足", 6, 27);
    EXPECT_FALSE(p->ifClick);
    EXPECT_FALSE(HeroFirstGetManager::Instance().delayStart);
    EXPECT_TRUE(p->spends.empty()); // nothing was paid, nothing is reported
    p->BtnClick(p->btnTenRmb.Get());
    EXPECT_EQ(Sent(6).size(), 2u);
    // With no answer the lock holds at 9.5 s and is gone at 10.1 s.
    Advance(9.5);
    EXPECT_TRUE(p->ifClick);
    Advance(0.6);
    EXPECT_FALSE(p->ifClick);
    p->BtnClick(p->btnTenRmb.Get());
    EXPECT_EQ(Sent(6).size(), 3u);
}

TEST_F(RecruitFlowTest, ClosingDuringTheSummoningStillShowsTheHeldHeroes) {
    ZhaoMuPanel* p = OpenScreen();
    p->BtnClick(p->btnTenRmb.Get());
    NewFigures({20004, 20001});
    Result(2, Heroes(ten));
    Advance(1);
    // The screen goes away one second into the summoning, so no reward panel will come to release
    // the held heroes; the pop-up has to appear without it.
    ui->Destroy(PANEL_ID::ZhaoMuPanel);
    Advance(6);
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhaoMuRewardTenPanel));
    auto* pop = Panel<HeroFirstGetPanel>(PANEL_ID::HeroFirstGetPanel);
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->staticHeroVo.templeteId, 20004);
    // The hero on display stays in the list until its pop-up closes, so both are still counted.
    EXPECT_EQ(HeroFirstGetManager::Instance().showList.size(), 2u);
}

class HundredTest : public RecruitFlowTest {
protected:
    // Runs after the base constructor and before a screen opens, in time for the facts hook to
    // report it.
    HundredTest() { zhuanshen = 1; }
};

TEST_F(HundredTest, TicketsAndDiamondsOfTheHundredPull) {
    AddItem(4300027, 3);
    ZhaoMuPanel* p = OpenScreen();
    ASSERT_TRUE(p && p->btn100);
    // A hundred pull is ten ten-pulls. Three tickets pay for three, and the other seven cost 7 *
    // 1800 = 12600.
    EXPECT_EQ(Text(p->txtZuanShi), "12600");
    EXPECT_EQ(Text(p->txt100Item), "3");
    p->BtnClick(p->btn100.Get());
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "您正在进行100次招募，\n将消耗12600钻石与3张十连抽券，是否确认");
    // The bag entry is changed in place, so the event is needed to make the screen count again.
    // Twelve tickets cover all ten pulls, and just ten of them are to be spent.
    bag().items.back()->num = 12;
    EventCenter::instance->CallEvent(Opcodes::RESPONSE_PACKAGE, EventParam{});
    EXPECT_FALSE(Shown(p->txtZuanShi));
    EXPECT_FALSE(Shown(p->imgZuanShi));
    EXPECT_EQ(Text(p->txt100Item), "12");
    p->BtnClick(p->btn100.Get());
    EXPECT_EQ(ui->confirms.back().text, "您正在进行100次招募，\n将消耗0钻石与10张十连抽券，是否确认");
    EXPECT_TRUE(Sent(6).empty());
    ui->PressOK();
    EXPECT_EQ(Sent(6).size(), 10u); // in one frame, without the hold
    EXPECT_FALSE(HeroFirstGetManager::Instance().delayStart);
}

TEST_F(HundredTest, ResultsMergeByHeroAndTheAgainEventChecksThePrice) {
    ZhaoMuPanel* p = OpenScreen();
    p->BtnClick(p->btn100.Get());
    ui->PressOK();
    ASSERT_EQ(Sent(6).size(), 10u);
    // Ten results of two heroes: 20002 comes in all ten, 20001 in the first seven and 20005 in the
    // last three.
    for (int i = 0; i < 10; ++i) {
        std::vector<int32_t> pull = {i < 7 ? 20001 : 20005, 20002};
        Result(4, Heroes(pull));
    }
    EXPECT_FALSE(p->ifClick);
    Advance(5);
    auto* res = Panel<ZhaoMuReward100Panel>(PANEL_ID::ZhaoMuReward100Panel);
    ASSERT_TRUE(res);
    ASSERT_EQ(res->rows.size(), 3u);
    EXPECT_EQ(res->rows[0].staticHeroVo.templeteId, 20002); // colour 5, drawn 10 times
    EXPECT_EQ(res->rows[1].staticHeroVo.templeteId, 20001); // colour 3, 7 times
    EXPECT_EQ(res->rows[1].num, 7);
    // 20005, colour 1, comes last.
    EXPECT_EQ(res->rows[2].num, 3);
    // The again event with too few diamonds: the same check as the button.
    game().dataPool->roleVo.rmb = 100;
    // Without tickets the hundred pull costs 18000, so 100 diamonds are refused and the request
    // count stays at ten.
    EventCenter::instance->CallEvent(GameEventTypeDefine::ZhaoMu100Start, EventParam{});
    EXPECT_EQ(ui->tips.back(), "钻石不足");
    EXPECT_EQ(Sent(6).size(), 10u);
}

TEST_F(HundredTest, FewerThanTenResultsListWhatArrived) {
    ZhaoMuPanel* p = OpenScreen();
    p->BtnClick(p->btn100.Get());
    ui->PressOK();
    // Two of the ten results arrive. The repeat of 20001 within one result is merged as well, and
    // after the wait the panel opens with what there is.
    Result(2, Heroes({20001, 20001}));
    Result(2, Heroes({20003}));
    Advance(5);
    auto* res = Panel<ZhaoMuReward100Panel>(PANEL_ID::ZhaoMuReward100Panel);
    ASSERT_TRUE(res);
    ASSERT_EQ(res->rows.size(), 2u);
    EXPECT_EQ(res->rows[0].num, 2);
    EXPECT_FALSE(p->zhaoMu100);
}

TEST_F(RecruitFlowTest, TheStateMessageSetsTheFreeFlagForTheRedDot) {
    // A free time of 1 ms lies far behind the server clock, so the pull is free and the flag is
    // set. The later 4102444800000 lies ahead of it and clears the flag.
    Receive(R"({"pd":1035,"tenRmbExp":0,"oneRmbTime":1})");
    EXPECT_TRUE(state().tip);
    ASSERT_TRUE(RedPointUi::Reads().zhaoHuanTip);
    EXPECT_TRUE(*RedPointUi::Reads().zhaoHuanTip);
    Receive(R"({"pd":1035,"tenRmbExp":"x","oneRmbTime":1})"); // rejected whole
    Receive(R"({"pd":1035,"tenRmbExp":2,"oneRmbTime":4102444800000})");
    EXPECT_FALSE(state().tip);
    EXPECT_EQ(state().tenRmbExp, 2);
    // This value is shared beyond the fixture, so it is cleared for the tests that follow.
    RedPointUi::Reads().zhaoHuanTip.reset();
}

TEST_F(RecruitFlowTest, TheSingleRevealComesFromTheSharedRandomSource) {
    std::vector<int> effects;
    for (int round = 0; round < 2; ++round) {
        // Both rounds start from the same seed, so the four effects of the second must repeat
        // those of the first. A draw from another source would break the comparison at the end.
        plat::Random::Shared().Seed(77);
        for (int i = 0; i < 4; ++i) {
            auto* p = Open<ZHaoMuRewardPanel>(PANEL_ID::ZhaoMuRewardPanel);
            ASSERT_TRUE(p);
            p->Create("8|20002|1");
            effects.push_back(p->effect);
            EXPECT_GE(p->effect, 1);
            EXPECT_LE(p->effect, 4);
            Advance(0.8);
            EXPECT_FALSE(IsOpen(PANEL_ID::ZhaoMuRewardPanel));
            // The reveal ends by opening the hero pop-up, which is removed so the next reveal
            // starts from the same state.
            ui->Destroy(PANEL_ID::HeroFirstGetPanel);
            Frame();
        }
    }
    EXPECT_EQ(std::vector<int>(effects.begin(), effects.begin() + 4), std::vector<int>(effects.begin() + 4, effects.end()));
}

} // namespace
