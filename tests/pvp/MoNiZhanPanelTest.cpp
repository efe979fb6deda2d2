/*
 * Plays the player and the server against the simulated battle screen: clicks produce tips,
 * dialogs or requests, Receive delivers the answers, and the tests compare labels, visibility and
 * sent requests. Requests are triples of operate, camp and num, where operate 1 places a support,
 * 2 buys insurance and 3 starts the match. MoNiSent empties the record when read, so each check
 * covers what happened since the previous one. The flag isStartBattle spans a match: it is set as
 * the start goes out, blocks further starts and purchases, and falls when the result panel closes.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "MoNiZhanFixture.h"
#include "battle/replay/BattlePanel.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "hero/view/SpineHeroView.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/render/RenderBox.h"
#include "platform/widgets/UILabel.h"
#include "pvp/monizhan/model/MoNiZhanModel.h"
#include "pvp/monizhan/panels/BaoXianRemindPanel.h"
#include "pvp/monizhan/panels/MoNiZhanPanel.h"
#include "social/chat/ChatModel.h"
#include "startup/config/StaticHeroPool.h"
#include "platform/widgets/UIPanel.h"
#include "social/chat/ChatPanel.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/SelectBtn.h"
#include "ui/widgets/SelectGroup.h"
#include "ui/render/SelfRenderQueueSorter.h"
#include "ui/widgets/SelfCheckBox.h"

using nlohmann::json;

namespace {
// An unset label becomes a text that matches no expectation, so the test reports a mismatch
// instead of following a null reference.
std::string Text(const plat::Ref<plat::UILabel>& l) { return l ? l->text() : "<none>"; }
// Counts the parents too: an active object below a hidden one is not shown. An unset reference
// also reads as hidden, so a false result does not prove that the object exists.
bool Shown(const plat::Ref<plat::GameObject>& go) { return go && go->activeInHierarchy(); }
using Reqs = std::vector<std::vector<int>>;
} // namespace

TEST_F(MoNiZhanTest, OpeningDrawsTheCountersAndBothCamps) {
    MoNiZhanPanel* p = OpenScreen();
    ASSERT_TRUE(p);
    // Battles left are 3 minus those fought, and the default state has i 0.
    EXPECT_EQ(Text(p->txtTime), "3/3");
    EXPECT_EQ(Text(p->txtBaoXianTime), "0/3");
    ASSERT_TRUE(p->heroList1[0].Get()->simpleVo);
    // The panel gets enemy ids and shows heroes: 40001 leads to 10001 through the enemy table, and
    // 40006, the third of the second camp, to 10006.
    EXPECT_EQ(p->heroList1[0].Get()->simpleVo->templateId, 10001);
    EXPECT_EQ(p->heroList2[2].Get()->simpleVo->templateId, 10006);
    EXPECT_FALSE(p->heroList1[3].Get()->simpleVo) << "a slot past the camp is empty";
    // Slot k has depth 11 + 2k, the same on both sides, so later slots of a camp are sorted at
    // higher depths.
    const int depths[] = {11, 13, 15};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        auto* left = p->group1[size_t(k)].Get()->GetComponentInChildren<SpineHeroView>(true);
        auto* right = p->group2[size_t(k)].Get()->GetComponentInChildren<SpineHeroView>(true);
        ASSERT_TRUE(left && right);
        ASSERT_TRUE(left->depthSoter && right->depthSoter);
        EXPECT_EQ(left->depthSoter->Depth(), depths[k]);
        EXPECT_EQ(right->depthSoter->Depth(), depths[k]);
    }
    EXPECT_FALSE(p->group1[3].Get()->GetComponentInChildren<SpineHeroView>(true));
    EXPECT_FALSE(Shown(p->objOutOfTime));
    EXPECT_FALSE(Shown(p->btnSkip));
}

TEST_F(MoNiZhanTest, NoBattlesLeftShowsTheNoticeAndRefusesSupport) {
    // No camp is placed, so i 3 counts as three battles fought and none is left.
    MoNiZhanPanel* p = OpenScreen(State({{"i", 3}}));
    ASSERT_TRUE(p);
    EXPECT_TRUE(Shown(p->objOutOfTime));
    EXPECT_FALSE(Shown(p->Heros));
    EXPECT_EQ(Text(p->txtTime), "0/3");
    Click(p->btnZhiChi2.Get());
    EXPECT_EQ(LastTip(), "战斗次数不足");
    EXPECT_TRUE(MoNiSent().empty());
}

TEST_F(MoNiZhanTest, TheLastStakeChosenComesBackOnReopening) {
    MoNiZhanPanel* p = OpenScreen();
    ASSERT_TRUE(p);
    Click(p->selectGroup->selects[1].Get()->gameObject());
    EXPECT_EQ(MoNiZhanPanel::lastChoose, 1);
    // The panel instance goes away and the choice survives in the static lastChoose; the second
    // passes before the screen is opened anew.
    ui->Destroy(PANEL_ID::MoNiZhanPanel);
    AdvanceTime(1);
    p = Open<MoNiZhanPanel>(PANEL_ID::MoNiZhanPanel);
    ASSERT_TRUE(p);
    // Index 1 was stored, and it has to come back as its stake of 100.
    EXPECT_EQ(p->selectGroup->nowSelect, 100);
}

TEST_F(MoNiZhanTest, ASupportChecksTheDiamondsAgainstTheStakeThenConfirms) {
    // 120 lies between the stake of 100 at index 1 and the larger one at index 2, so the same role
    // is refused first and accepted after choosing less.
    game().dataPool->roleVo.rmb = 120;
    MoNiZhanPanel* p = OpenScreen();
    ASSERT_TRUE(p);
    Click(p->selectGroup->selects[2].Get()->gameObject());
    Click(p->btnZhiChi2.Get());
    EXPECT_EQ(LastTip(), "钻石不足");
    // The diamonds are checked before the dialog, so a refusal leaves nothing to confirm.
    EXPECT_TRUE(ui->confirms.empty());
    Click(p->selectGroup->selects[1].Get()->gameObject());
    Click(p->btnZhiChi2.Get());
    EXPECT_EQ(ConfirmOk(), "一场比赛只能支持一次，是否确定支持该阵营?");
    EXPECT_EQ(MoNiSent(), (Reqs{{1, 2, 100}}));
    // the answer marks the camp and locks the stakes
    Receive(State({{"b", 2}, {"c", 100}, {"i", 1}}));
    EXPECT_TRUE(Shown(p->btnYiZhiChi2));
    EXPECT_FALSE(Shown(p->btnZhiChi2));
    EXPECT_FALSE(p->selectGroup->selects[0].Get()->Enable());
    // The placed support is not a battle fought yet: i 1 less 1 is 0, so all three are still left.
    EXPECT_EQ(Text(p->txtTime), "3/3");
    Click(p->btnYiZhiChi2.Get());
    EXPECT_EQ(LastTip(), "当前场次已支持");
}

TEST_F(MoNiZhanTest, ServerMessagesRedrawTheSupportPartsOnlyAfterTheScreensOwnRequests) {
    MoNiZhanPanel* p = OpenScreen();
    ASSERT_TRUE(p);
    // Fought is i 2 less the placed support, 1, so two battles are left. The 3 uses and camp 1 of
    // the same message reach the model but must not be drawn yet.
    Receive(State({{"a", 3}, {"b", 1}, {"i", 2}}));
    EXPECT_EQ(Text(p->txtBaoXianTime), "0/3") << "no request of this screen asked";
    EXPECT_FALSE(Shown(p->btnYiZhiChi1));
    EXPECT_EQ(Text(p->txtTime), "2/3") << "battles left follow every message";
}

TEST_F(MoNiZhanTest, InsuranceIsBoughtOnlyWhenNoUseIsLeft) {
    MoNiZhanPanel* p = OpenScreen(State({{"a", 1}, {"b", 1}, {"c", 50}, {"i", 1}}));
    ASSERT_TRUE(p);
    Click(p->btnBuyBaoXian.Get());
    EXPECT_EQ(LastTip(), "保险次数用尽前不能重复购买");
    // Set by hand while one use is still left, so both refusals apply and the tip tells which
    // check runs first.
    p->isStartBattle = true;
    Click(p->btnBuyBaoXian.Get());
    EXPECT_EQ(LastTip(), "正在战斗中") << "the fighting state is checked first";
    p->isStartBattle = false;
    // The click reads the current state, so with the uses at 0 the same button now asks for
    // confirmation.
    Receive(State({{"a", 0}, {"b", 1}, {"c", 50}, {"i", 1}}));
    Click(p->btnBuyBaoXian.Get());
    EXPECT_EQ(ConfirmOk(), "是否消耗50钻石购买3次保险次数?");
    EXPECT_EQ(MoNiSent(), (Reqs{{2, 0, 0}}));
    // No answer has been received at this point: the sound belongs to the confirmed request, not
    // to the server's reply.
    EXPECT_EQ(Sounds().back(), "19_BuyTimeSuccess");
}

TEST_F(MoNiZhanTest, StartingWithoutInsuranceOffersTheReminderUntilItIsTickedOff) {
    const json supported = State({{"b", 1}, {"c", 100}, {"i", 1}});
    // Opened with no camp chosen, so the first start is refused before the reminder comes into
    // play.
    MoNiZhanPanel* p = OpenScreen(State());
    ASSERT_TRUE(p);
    Click(p->btnStart.Get());
    EXPECT_EQ(LastTip(), "请先选择支持的阵营");
    Receive(supported);
    Click(p->btnStart.Get());
    ASSERT_TRUE(IsOpen(PANEL_ID::BaoXianRemindPanel));
    auto* remind = ui->GetPanelById(PANEL_ID::BaoXianRemindPanel)->GetComponent<BaoXianRemindPanel>();
    Click(remind->selfCheckBox->gameObject());
    // The tick takes effect at once, before either button of the reminder is pressed.
    EXPECT_FALSE(game().dataPool->uiData->isRemindBuyBaoXian);
    Click(remind->btnCancel.Get());
    EXPECT_FALSE(IsOpen(PANEL_ID::BaoXianRemindPanel));
    EXPECT_EQ(MoNiSent(), (Reqs{{3, 0, 0}})) << "cancel starts uninsured";
    // The flag rises with the request itself; no answer has come in yet, and a second start is
    // already refused.
    EXPECT_TRUE(p->isStartBattle);
    Click(p->btnStart.Get());
    EXPECT_EQ(LastTip(), "正在战斗中");
    // ticked off: the next start goes out at once
    p->isStartBattle = false;
    // The flag was lowered by hand because no result panel has closed. The state still has a camp
    // and no insurance, so the ticked box is what keeps the reminder away.
    Click(p->btnStart.Get());
    EXPECT_FALSE(IsOpen(PANEL_ID::BaoXianRemindPanel));
    EXPECT_EQ(MoNiSent(), (Reqs{{3, 0, 0}}));
    EXPECT_EQ(Sounds().back(), "18_Challenge");
}

TEST_F(MoNiZhanTest, TheRemindersPurchaseStartsTheMatchOnlyOnceTheUsesShow) {
    const json supported = State({{"b", 1}, {"c", 100}, {"i", 1}});
    MoNiZhanPanel* p = OpenScreen(supported);
    ASSERT_TRUE(p);
    // Gives null when the start did not bring up the reminder, which the ASSERT after each call
    // then reports.
    auto openRemind = [&] {
        Click(p->btnStart.Get());
        plat::GameObject* go = ui->GetPanelById(PANEL_ID::BaoXianRemindPanel);
        return go ? go->GetComponent<BaoXianRemindPanel>() : nullptr;
    };
    // One diamond short of the price of 50.
    game().dataPool->roleVo.rmb = 49;
    BaoXianRemindPanel* remind = openRemind();
    ASSERT_TRUE(remind);
    Click(remind->btnSure.Get());
    EXPECT_EQ(LastTip(), "钻石不足");
    EXPECT_TRUE(IsOpen(PANEL_ID::BaoXianRemindPanel));
    EXPECT_TRUE(MoNiSent().empty());

    game().dataPool->roleVo.rmb = 500;
    // The refused purchase left the reminder open, so the pointer taken above is still the live
    // panel.
    Click(remind->btnSure.Get());
    EXPECT_FALSE(IsOpen(PANEL_ID::BaoXianRemindPanel));
    EXPECT_EQ(MoNiSent(), (Reqs{{2, 0, 0}}));
    // The general answer names the request it belongs to, 296, in "d". The state sent after it
    // still shows no uses, so no start may follow.
    Receive(json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 0}, {"b", 0}, {"c", ""}, {"d", 296}});
    Receive(supported);
    EXPECT_TRUE(MoNiSent().empty()) << "a refused purchase starts nothing";
    EXPECT_FALSE(p->isStartBattle);

    AdvanceTime(1);
    remind = openRemind();
    ASSERT_TRUE(remind);
    Click(remind->btnSure.Get());
    EXPECT_EQ(MoNiSent(), (Reqs{{2, 0, 0}}));
    // The purchase sent operate 2 alone. This state, with the uses at 3, is what releases the
    // start, so a match meant to be insured does not begin before the server has shown the
    // insurance.
    Receive(State({{"a", 3}, {"b", 1}, {"c", 100}, {"i", 1}}));
    EXPECT_EQ(MoNiSent(), (Reqs{{3, 0, 0}}));
    EXPECT_EQ(Text(p->txtBaoXianTime), "3/3");
    EXPECT_TRUE(p->isStartBattle);
}

// Both of the reminder's buttons start the match: back chose neither, so it only closes the
// reminder. Back on the result is its OK, which ends the fighting state.
TEST_F(MoNiZhanTest, BackOnTheReminderStartsNothingAndOnTheResultEndsTheFight) {
    MoNiZhanPanel* p = OpenScreen(State({{"b", 1}, {"c", 100}, {"i", 1}}));
    ASSERT_TRUE(p);
    Click(p->btnStart.Get());
    ASSERT_TRUE(IsOpen(PANEL_ID::BaoXianRemindPanel));
    // Back closes the topmost panel, here the reminder, and neither of its buttons has been
    // pressed.
    EXPECT_TRUE(ui->DestroyTopPanel());
    AdvanceTime(1);
    EXPECT_FALSE(IsOpen(PANEL_ID::BaoXianRemindPanel));
    EXPECT_TRUE(MoNiSent().empty());
    EXPECT_FALSE(p->isStartBattle);
    Click(p->btnStart.Get());
    EXPECT_TRUE(IsOpen(PANEL_ID::BaoXianRemindPanel)) << "the start is offered again";

    ui->Destroy(PANEL_ID::BaoXianRemindPanel);
    // A running match is set up by hand: the flag, a type 16 record and the result panel, so that
    // back has a fight to end.
    p->isStartBattle = true;
    Receive(Record(16));
    ui->Create(PANEL_ID::MoNiZhanResultPanel);
    Frame();
    EXPECT_TRUE(ui->DestroyTopPanel());
    AdvanceTime(1);
    EXPECT_FALSE(IsOpen(PANEL_ID::MoNiZhanResultPanel));
    EXPECT_FALSE(p->isStartBattle);
    EXPECT_TRUE(Shown(p->herosGroup));
    // Back takes one panel at a time, so the screen below the result stays open.
    EXPECT_TRUE(IsOpen(PANEL_ID::MoNiZhanPanel));
}

TEST_F(MoNiZhanTest, ATypeSixteenRecordReplaysInsideTheScreenUntilItsResultCloses) {
    MoNiZhanPanel* p = OpenScreen(State({{"b", 1}, {"c", 100}, {"i", 1}}));
    ASSERT_TRUE(p);
    p->isStartBattle = true;
    Receive(Record(5));
    EXPECT_FALSE(p->battlePanel.Get()) << "another mode's record is left alone";
    // Emptied so that the check after the next record speaks of the type 16 record alone.
    game().dataPool->battleModels.clear();
    Receive(Record(16));
    ASSERT_TRUE(p->battlePanel.Get());
    // The replay lives below the screen's own container instead of opening as a separate panel.
    EXPECT_EQ(p->battlePanel.Get()->gameObject()->parent(), p->battleContainer.Get());
    EXPECT_TRUE(game().dataPool->battleModels.empty()) << "the record is taken off the queue";
    EXPECT_FALSE(Shown(p->herosGroup));
    EXPECT_FALSE(Shown(p->btnInfo));

    auto round = [](const char* text) { EventCenter::instance->CallEvent(GameEventTypeDefine::ShowBattleRound, std::string(text)); };
    // Events that must not bring up the skip button: a lone number, round 2 of the types 5 and 18,
    // the first round of type 16, and text without the "type|round" form.
    for (const char* other : {"-1", "5|2", "18|2", "16|1", "garbage"}) round(other);
    EXPECT_FALSE(Shown(p->btnSkip));
    // Both halves fit now: the type is 16 and the second round has been reached.
    round("16|2");
    EXPECT_TRUE(Shown(p->btnSkip));

    StubPanel(1011);
    ui->Create(PANEL_ID::BoxInfoPanel);
    Frame();
    ui->Destroy(PANEL_ID::BoxInfoPanel);
    AdvanceTime(1);
    EXPECT_TRUE(p->isStartBattle) << "another panel's close changes nothing";
    EXPECT_TRUE(p->battlePanel.Get());

    ui->Create(PANEL_ID::MoNiZhanResultPanel);
    Frame();
    // Closing the result is what ends the match on the screen: the flag falls, the replay is
    // removed, the camps and the info button return and the skip button goes.
    ui->Destroy(PANEL_ID::MoNiZhanResultPanel);
    AdvanceTime(1);
    EXPECT_FALSE(p->isStartBattle);
    EXPECT_FALSE(p->battlePanel.Get());
    EXPECT_TRUE(Shown(p->herosGroup));
    EXPECT_FALSE(Shown(p->btnSkip));
    EXPECT_TRUE(Shown(p->btnInfo));
}

TEST_F(MoNiZhanTest, AnEnemyIconOpensItsDetailsAndAnEmptyOneNothing) {
    MoNiZhanPanel* p = OpenScreen();
    ASSERT_TRUE(p);
    // The camp has three members, so index 3 is an empty slot and has no enemy to show.
    Click(p->heroList1[3].Get()->gameObject());
    EXPECT_FALSE(ui->Asked(1146));
    // Index 1 of the second camp is enemy 40005. Panel 1146 is a stub from the fixture, so the
    // check is that it was asked for.
    Click(p->heroList2[1].Get()->gameObject());
    EXPECT_TRUE(ui->Asked(1146));
}

TEST_F(MoNiZhanTest, TheChatWindowShowsTheChatAboveItsBacking) {
    MoNiZhanPanel* p = OpenScreen();
    ASSERT_TRUE(p);
    // The line arrives while the window is still closed, so the strip has to fill itself from the
    // chat model when it opens.
    Receive(nlohmann::json{{"pd", ChatModel::kPd}, {"a", "Ann"}, {"b", "谁赢？"}, {"c", 1}, {"d", 0}, {"e", 0}, {"f", 0}, {"g", 0},
                           {"h", nullptr}, {"i", "r-Ann"}});
    Click(p->btnChat.Get());
    AdvanceTime(1);
    plat::GameObject* window = p->ChatPanel.Get();
    ASSERT_TRUE(window && window->activeInHierarchy());
    auto* chat = window->GetComponentInChildren<ChatPanel>(true);
    ASSERT_TRUE(chat) << "the window holds the chat strip";
    EXPECT_TRUE(chat->gameObject()->activeInHierarchy());
    ASSERT_TRUE(chat->myScroller);
    EXPECT_EQ(chat->myScroller->datas.size(), 1u) << "the world channel's line";
    // The window's own panel is the backing. Each panel inside the strip must lie strictly above
    // it; an equal depth fails as well.
    const int backing = window->GetComponent<plat::UIPanel>()->depth();
    for (plat::UIPanel* panel : chat->gameObject()->GetComponentsInChildren<plat::UIPanel>(true))
        EXPECT_GT(panel->depth(), backing) << panel->gameObject()->name();
}

// The full-size views of a camp stand apart, as the backends draw them, for a camp of three and
// a full one of six, clear of the VS between the camps, the counters above and the icons below.
TEST_F(MoNiZhanTest, TheFiguresOfACampStandApart) {
    // Changed before the screen opens, so that its first views already use these names: hero 10001
    // gets "hero_10001" in place of the fixture's "icon10001".
    for (StaticHeroVo& h : tables.staticHeroPool->datapool) h.icon = "hero_" + std::to_string(h.templeteId); // shipped figures
    MoNiZhanPanel* p = OpenScreen();
    ASSERT_TRUE(p);
    // Gathered once and used for both camp sizes, so these widgets must outlive the redraws below.
    // Their rectangles are read anew at each comparison.
    std::vector<const plat::Widget*> around;
    for (const char* path : {"herosGroup/vs", "counters", "herosGroup/icons1", "herosGroup/icons2"}) {
        const plat::GameObject* go = p->gameObject()->Find(path);
        ASSERT_TRUE(go) << path;
        for (const plat::Widget* w : go->GetComponentsInChildren<plat::Widget>()) around.push_back(w);
    }
    const json full = {40001, 40002, 40003, 40004, 40005, 40006};
    // Each entry is an edit for State: first three against three, then six against six, the most
    // crowded case.
    for (const json& camps : {json{{"d", {40001, 40002, 40003}}, {"e", {40004, 40005, 40006}}}, json{{"d", full}, {"e", full}}}) {
        SCOPED_TRACE(camps.dump());
        Receive(State(camps));
        // Called directly, so the test does not depend on the message itself redrawing the camps.
        p->ShowHeros();
        AdvanceTime(1); // the camps' entry
        for (auto* slots : {&p->group1, &p->group2}) {
            // Collected anew for each camp, so figures are compared with those of their own side
            // and with the surrounding widgets, not with the other camp.
            std::vector<plat::Rect> drawn;
            for (const auto& slot : *slots)
                for (plat::SkeletonPlayer* s : slot.Get()->GetComponentsInChildren<plat::SkeletonPlayer>())
                    drawn.push_back(plat::FigureBounds(*s, *s->gameObject()));
            // Without this count an empty list would pass the overlap loops unnoticed. The size of
            // "d" serves both sides because the camps are equally large in both cases.
            EXPECT_EQ(drawn.size(), camps["d"].size());
            for (size_t i = 0; i < drawn.size(); ++i) {
                for (const plat::Widget* w : around) EXPECT_FALSE(drawn[i].Overlaps(w->WorldRect())) << i << " over " << w->gameObject()->Path();
                // Starting at i + 1 compares each pair once and no figure with itself: 3 pairs for
                // a camp of three, 15 for one of six.
                for (size_t j = i + 1; j < drawn.size(); ++j) EXPECT_FALSE(drawn[i].Overlaps(drawn[j])) << i << " and " << j;
            }
        }
    }
}
