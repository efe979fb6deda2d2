/*
 * Drives the challenge screen from outside: Receive feeds server messages in, the tests click
 * buttons, drag icons or raise events, then read back widgets, teams and sent requests. The
 * line-ups live in WeiMianZhanTeams rather than in a panel, so the challenge screen, the change
 * panel and the hero list can all be checked against the same data. State is received before the
 * panel opens, and a battle needs a click on start, then Record, then EndReplay for each round.
 * Drops and panel closes are followed by a frame or a time step before the outcome is read.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "PlaneWarSelectionFixture.h"
#include "battle/replay/BattlePanel.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "hero/model/HeroVo.h"
#include "herocraft/growth/ShengJiSelectHero.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/result/WeiMianZhanProcessResultPanel.h"
#include "pvp/planewar/result/WeiMianZhanResultPanel.h"
#include "pvp/planewar/selection/WeiMianZhanTeams.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanCellIcon.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanHeroSelectPanel.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanPanel.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanZhengRongChangePanel.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaPanel.h"
#include "ui/panels/UIManager.h"

using nlohmann::json;

namespace {
// Adds helpers that turn line-ups into plain id lists, so that one comparison covers a whole team
// and a failure prints both sides.
class PlaneWarChallengeTest : public PlaneWarSelectionTest {
protected:
    // Reads team k in slot order. An empty slot becomes 0 instead of being left out, so an index
    // in the result is still the slot index.
    static std::vector<int> Team(int k) {
        std::vector<int> out;
        for (const auto& h : WeiMianZhanTeams::Team(k)->value) out.push_back(h ? h->templateId : 0);
        return out;
    }
    // Six consecutive ids, one full team: From(20013) gives 20013 to 20018, which is team 3 in the
    // default state.
    static std::vector<int> From(int first) {
        std::vector<int> v;
        for (int s = 0; s < 6; ++s) v.push_back(first + s);
        return v;
    }
    // A drag of `from` released at `to` plus an offset.
    void Drop(WeiMianZhanTiaoZhanCellIcon* from, plat::Vec3 at) {
        // The move has to sit between start and release, because the release judges the icon by
        // where it stands at that moment. The release gets a null argument, so the position set
        // here is what tells where the icon was dropped.
        from->OnDragDropStart();
        from->gameObject()->SetLocalPosition(at);
        from->OnDragDropRelease(nullptr);
        Frame();
    }
    std::string Title(WeiMianZhanTiaoZhanPanel* p) { return p->txtTitle.Get()->text(); }
};
} // namespace

// The pairing index stays within 1 to 3. Before at 1 leaves it at 1, and next, clicked three times
// in all, takes it to 2, 3 and again 3.
TEST_F(PlaneWarChallengeTest, PairingButtonsStopAtTheEndsWithoutARedraw) {
    Receive(State());
    WeiMianZhanTiaoZhanPanel* p = OpenChallenge();
    ASSERT_TRUE(p);
    EXPECT_EQ(Title(p), "阵容一");
    EXPECT_FALSE(ui->GetPanelById(PANEL_ID::WeiMianZhanXuanBaPanel)->activeSelf()) << "the board hides under the challenge";
    Click(p->btnBefore.Get());
    EXPECT_EQ(Title(p), "阵容一");
    EXPECT_EQ(p->zhenRongIndex, 1);
    Click(p->btnNext.Get());
    EXPECT_EQ(Title(p), "阵容二");
    // Each pairing has six heroes a side, so the second one starts six ids after 20001, at 20007.
    EXPECT_EQ(p->herosFirstLst[0].Get()->nowHero->templateId, 20007);
    EXPECT_EQ(p->herosEnemyLst[0].Get()->nowHero->templateId, 30007);
    Click(p->btnNext.Get());
    Click(p->btnNext.Get());
    EXPECT_EQ(Title(p), "阵容三");
    EXPECT_EQ(p->zhenRongIndex, 3);
}

// An own hero changes places with the one it is dropped near; anywhere else it returns to initPos.
// Opponent icons take taps but no drags.
TEST_F(PlaneWarChallengeTest, OwnHeroesSwapWithinReachAndOpponentHeroesDragNothing) {
    Receive(State());
    WeiMianZhanTiaoZhanPanel* p = OpenChallenge();
    ASSERT_TRUE(p);
    WeiMianZhanTiaoZhanCellIcon* a = p->herosFirstLst[0].Get();
    WeiMianZhanTiaoZhanCellIcon* b = p->herosFirstLst[3].Get();
    const plat::Vec3 at = b->gameObject()->localPosition();
    // The two drops bracket the reach: 61 above the target misses, 59 below it hits, so the limit
    // lies between those distances and works on both sides.
    Drop(a, {at.x, at.y + 61, at.z});
    EXPECT_EQ(Team(1), From(20001)) << "61 away: back in place, nothing changes";
    EXPECT_EQ(a->gameObject()->localPosition().x, a->initPos.x);
    Drop(a, {at.x, at.y - 59, at.z});
    // Only slots 0 and 3 trade, 20001 for 20004. The other four heroes keep their slots.
    EXPECT_EQ(Team(1), std::vector<int>({20004, 20002, 20003, 20001, 20005, 20006}));
    int moves = 0;
    // The callback captures a local by reference, so it must be removed before the test ends. The
    // same keyed object is kept for RemoveListener, which needs it to find the entry.
    const CallBackFunctionWithObject count = CallBackFunctionWithObject::Keyed(this, 1, [&moves](const EventParam&) { ++moves; });
    EventCenter::instance->AddListener(GameEventTypeDefine::BuZhenMove, count);
    WeiMianZhanTiaoZhanCellIcon* enemy = p->herosEnemyLst[0].Get();
    // The icon is put at the very position of an own icon, which would be well within reach for an
    // own hero. That no move is counted therefore comes from the refused drag and not from a
    // missed target.
    Drop(enemy, b->gameObject()->localPosition());
    EXPECT_EQ(moves, 0) << "an opponent icon raises no drop";
    EXPECT_EQ(Team(1)[0], 20004);
    EventCenter::instance->RemoveListener(GameEventTypeDefine::BuZhenMove, count);
    enemy->OnItemClick();
    Frame();
    EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianHeroDetailPanel));
}

// Start sends two requests, and their order matters: the line-up (302) goes out before the
// challenge (304), so the teams on display are delivered ahead of the fight that uses them.
TEST_F(PlaneWarChallengeTest, StartSendsTheLineUpThenTheChallengeAndLocksTheScreen) {
    Receive(State({{"n", {15, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}));
    WeiMianZhanTiaoZhanPanel* p = OpenChallenge();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->index, 1);
    // Leaves the first pairing on purpose. Otherwise the index of 1 checked after the start would
    // hold even if nothing had reset it.
    Click(p->btnNext.Get());
    Click(p->btnStart.Get());
    const std::vector<std::string>& sent = session().Requests();
    ASSERT_EQ(sent.size(), 2u);
    const json lineUp = json::parse(sent[0]), fight = json::parse(sent[1]);
    EXPECT_EQ(lineUp["pktId"], 302);
    EXPECT_EQ(lineUp["duiwu3"], json(From(20013)));
    EXPECT_EQ(fight["pktId"], 304);
    EXPECT_EQ(fight["operate"], 1);
    // The panel's index of 1 goes out as id 0 here, so the two numbers must not be compared
    // directly.
    EXPECT_EQ(fight["id"], 0);
    EXPECT_EQ(fight["enemyId"], "r1");
    // The index is back at 1 at once, while the title still shows the second pairing. Between the
    // start and the first battle the two differ by design.
    EXPECT_EQ(p->zhenRongIndex, 1);
    EXPECT_FALSE(p->btnTiaoZhen.Get()->activeSelf());
    EXPECT_TRUE(p->labInfo.Get()->activeSelf());
    Click(p->btnNext.Get());
    EXPECT_EQ(Title(p), "阵容二") << "pairing buttons are off once sent; the pairing redraws with the first battle";
}

// Closing the panel is enough to send the line-up, exactly once, and no challenge goes with it.
// The board that was hidden underneath must return on the same nowIndex as before.
TEST_F(PlaneWarChallengeTest, ClosingWithoutAFightSendsTheLineUpAndTheBoardStays) {
    Receive(State());
    WeiMianZhanTiaoZhanPanel* p = OpenChallenge();
    ASSERT_TRUE(p);
    const int before = ui->GetPanelById(PANEL_ID::WeiMianZhanXuanBaPanel)->GetComponent<WeiMianZhanXuanBaPanel>()->nowIndex;
    ui->Destroy(PANEL_ID::WeiMianZhanTiaoZhanPanel);
    AdvanceTime(1);
    EXPECT_EQ(Sent(302).size(), 1u);
    EXPECT_TRUE(Sent(304).empty());
    plat::GameObject* board = ui->GetPanelById(PANEL_ID::WeiMianZhanXuanBaPanel);
    EXPECT_TRUE(board->activeSelf());
    EXPECT_EQ(board->GetComponent<WeiMianZhanXuanBaPanel>()->nowIndex, before);
}

// One round runs as replay end, round popup, popup closed, next battle. Closing the popup is what
// moves the chain on, and after round 3 it opens the overall result instead of a battle.
TEST_F(PlaneWarChallengeTest, TheChainShowsThreeRoundsThenTheResult) {
    Receive(State());
    WeiMianZhanTiaoZhanPanel* p = OpenChallenge();
    ASSERT_TRUE(p);
    Click(p->btnStart.Get());
    Receive(Record());
    ASSERT_TRUE(p->battlePanel.Get()) << "battle 1 in the embedded view";
    EXPECT_EQ(p->battlePanel.Get()->zhenYingZhanRound, 1);
    EXPECT_FALSE(p->herosGroup.Get()->activeSelf());
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        EndReplay(round);
        auto* popup = ui->GetPanelById(PANEL_ID::WeiMianZhanProcessResultPanel)->GetComponent<WeiMianZhanProcessResultPanel>();
        EXPECT_EQ(popup->txtRound.Get()->text(), "第" + std::to_string(round) + "轮");
        ui->Destroy(PANEL_ID::WeiMianZhanProcessResultPanel);
        Frame();
        if (round < 3) {
            ASSERT_TRUE(p->battlePanel.Get());
            EXPECT_EQ(p->battlePanel.Get()->zhenYingZhanRound, round + 1);
            // The pairing on screen follows the battle being shown: once round 1 is closed the
            // second title appears, once round 2 is closed the third.
            EXPECT_EQ(Title(p), round == 1 ? "阵容二" : "阵容三");
        }
    }
    EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianZhanResultPanel));
    ui->Destroy(PANEL_ID::WeiMianZhanResultPanel);
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanTiaoZhanPanel)) << "closing the result closes the challenge";
}

// Skipping jumps from battle 1 straight to the overall result, with no popups for rounds 2 and 3.
TEST_F(PlaneWarChallengeTest, SkipAllInBattleOneGoesToTheResult) {
    Receive(State());
    WeiMianZhanTiaoZhanPanel* p = OpenChallenge();
    ASSERT_TRUE(p);
    Click(p->btnStart.Get());
    Receive(Record());
    // The text holds battle type and turn, split by a bar. Turn 2 of type 18 brings up the
    // skip-all button and takes the waiting label away.
    EventCenter::instance->CallEvent(GameEventTypeDefine::ShowBattleRound, std::string("18|2"));
    ASSERT_TRUE(p->btnSkipAll.Get()->activeSelf());
    EXPECT_FALSE(p->labInfo.Get()->activeSelf());
    // The ended replay has its round popup up by now, as in the chain test, so the skip must clear
    // that popup as well as the embedded battle.
    EndReplay(1);
    Click(p->btnSkipAll.Get());
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanProcessResultPanel));
    EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianZhanResultPanel));
    EXPECT_FALSE(p->battlePanel.Get());
}

// The record holds battle 1 only. Closing the round popup asks for battle 2, finds nothing, logs
// that and goes on to the result, so the player is not left on an empty battle view.
TEST_F(PlaneWarChallengeTest, ARecordWithoutItsSecondBattleEndsAtTheResult) {
    Receive(State());
    WeiMianZhanTiaoZhanPanel* p = OpenChallenge();
    ASSERT_TRUE(p);
    Click(p->btnStart.Get());
    Receive(Record({1}));
    EndReplay(1);
    ui->Destroy(PANEL_ID::WeiMianZhanProcessResultPanel);
    Frame();
    EXPECT_FALSE(p->battlePanel.Get());
    EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianZhanResultPanel));
    EXPECT_TRUE(log.Contains("lacks battle 2"));
}

TEST_F(PlaneWarChallengeTest, TurnMarksCountOnlyTheChallengesBattleType) {
    Receive(State());
    WeiMianZhanTiaoZhanPanel* p = OpenChallenge();
    ASSERT_TRUE(p);
    // None of these may show the button. Two have no separator, and the other two belong to types
    // 19 and 20, although their turns, 3 and 2, would be high enough for type 18.
    for (const char* text : {"-1", "19|3", "20|2", "garbage"}) EventCenter::instance->CallEvent(GameEventTypeDefine::ShowBattleRound, std::string(text));
    EXPECT_FALSE(p->btnSkip.Get()->activeSelf());
    // Turn 1 of the right type is still too early: the label stays and the skip button waits for
    // turn 2.
    EventCenter::instance->CallEvent(GameEventTypeDefine::ShowBattleRound, std::string("18|1"));
    EXPECT_TRUE(p->labInfo.Get()->activeSelf());
    EXPECT_FALSE(p->btnSkip.Get()->activeSelf());
    EventCenter::instance->CallEvent(GameEventTypeDefine::ShowBattleRound, std::string("18|2"));
    EXPECT_TRUE(p->btnSkip.Get()->activeSelf());
}

// The cases sit on both sides of each threshold. At stage 9 the control is hidden and at 10 it
// shows; up to 700 the clicks run 1, 2, 1, and at 701 they run 1, 2, 3, 1.
TEST_F(PlaneWarChallengeTest, TheSpeedControlFollowsStageAndRebirth) {
    struct Case {
        int stage;
        bool shown;
        std::vector<int> cycle;
    } cases[] = {{9, false, {}}, {10, true, {2, 1}}, {700, true, {2, 1}}, {701, true, {2, 3, 1}}};
    Receive(State());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // Stage and speed are set before the panel opens, since it is the freshly opened panel
        // that is checked. The cycles in the table are written from a starting speed of 1.
        guaji = c.stage;
        game().dataPool->uiData->nowBattleSpeed = 1;
        WeiMianZhanTiaoZhanPanel* p = Open<WeiMianZhanTiaoZhanPanel>(PANEL_ID::WeiMianZhanTiaoZhanPanel);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->txtBattleSpeed.Get()->gameObject()->activeSelf(), c.shown);
        for (int speed : c.cycle) {
            Click(p->txtBattleSpeed.Get()->gameObject());
            EXPECT_EQ(p->txtBattleSpeed.Get()->text(), std::to_string(speed));
            // A click also stores the speed, so the label and the saved value have to agree after
            // each step.
            EXPECT_EQ(localStorage::getItem("menowBattleSpeed"), std::to_string(speed));
        }
        ui->Destroy(PANEL_ID::WeiMianZhanTiaoZhanPanel);
        Frame();
    }
}

// Dragging a group exchanges two whole teams. Its reach is bracketed by a miss at 151 and a hit at
// 149, much wider than the reach of about 60 for a single hero.
TEST_F(PlaneWarChallengeTest, TheChangePanelExchangesTeamsWithinTheGroupReach) {
    Receive(State());
    WeiMianZhanTiaoZhanPanel* p = OpenChallenge();
    ASSERT_TRUE(p);
    Click(p->btnTiaoZhen.Get());
    auto* change = ui->GetPanelById(PANEL_ID::WeiMianZhanTiaoZhanZhengRongChangePanel)->GetComponent<WeiMianZhanTiaoZhanZhengRongChangePanel>();
    Frame();
    ASSERT_TRUE(change);
    EXPECT_FALSE(p->gameObject()->activeSelf()) << "the challenge hides under the change panel";
    plat::GameObject* g1 = change->sprGroup1.Get();
    plat::GameObject* g3 = change->sprGroup3.Get();
    const plat::Vec3 at3 = g3->localPosition();
    // onDrag takes an offset and not a target, so the wanted place is turned into the difference
    // from the current one. guangquanc2 is read before the drag ends, as the lit state belongs to
    // the drag, and is returned to the caller.
    const auto dragTo = [&](plat::GameObject* g, plat::Vec3 to) {
        change->onDragStart(g);
        const plat::Vec3 from = g->localPosition();
        change->onDrag(g, {to.x - from.x, to.y - from.y});
        const bool halo = change->guangquanc2.Get()->activeSelf();
        change->onDragEnd(g);
        Frame();
        return halo;
    };
    EXPECT_FALSE(dragTo(g1, {at3.x + 151, at3.y, 0}));
    EXPECT_EQ(Team(1), From(20001));
    EXPECT_EQ(g1->localPosition().y, change->initPosGroup[0].y) << "the group slides back";
    // dragging group 3 near group 1 lights both candidates and group 1's reach
    change->onDragStart(g3);
    // The offset brings group 3 level with group 1 and then 20 past it, well inside the reach.
    change->onDrag(g3, {0, g1->localPosition().y - at3.y + 20});
    EXPECT_TRUE(change->guangquana1.Get()->activeSelf());
    EXPECT_TRUE(change->guangquanb1.Get()->activeSelf());
    EXPECT_TRUE(change->guangquana2.Get()->activeSelf());
    EXPECT_FALSE(change->guangquanc1.Get()->activeSelf());
    change->onDragEnd(g3);
    Frame();
    EXPECT_EQ(Team(1), From(20013));
    EXPECT_EQ(Team(3), From(20001));
    // at3 was taken before the exchange and still marks the third place: the heroes changed teams,
    // while the groups went back to their own positions.
    EXPECT_TRUE(dragTo(g1, {at3.x + 149, at3.y, 0}));
    EXPECT_EQ(Team(1), From(20001)) << "149 away: exchanged back";
    EXPECT_EQ(Team(3), From(20013));
    // Whatever the drags did to the icons, they must hang under parentTrans again at the end.
    for (const auto& ref : change->herosMyLst1) EXPECT_EQ(ref.Get()->gameObject()->parent(), change->parentTrans.Get());
}

TEST_F(PlaneWarChallengeTest, AHeroDropOnTheChangePanelExchangesWithTheNearestIconOnly) {
    Receive(State());
    WeiMianZhanTiaoZhanPanel* p = OpenChallenge();
    ASSERT_TRUE(p);
    Click(p->btnTiaoZhen.Get());
    Frame();
    auto* change = ui->GetPanelById(PANEL_ID::WeiMianZhanTiaoZhanZhengRongChangePanel)->GetComponent<WeiMianZhanTiaoZhanZhengRongChangePanel>();
    ASSERT_TRUE(change);
    WeiMianZhanTiaoZhanCellIcon* a = change->herosMyLst1[0].Get();
    WeiMianZhanTiaoZhanCellIcon* target = change->herosMyLst2[2].Get();
    const plat::Vec3 at = target->gameObject()->localPosition();
    a->OnDragDropStart();
    // Goes through the opponent icons of all three groups, because dragging an own hero dims them
    // all and not just the facing team.
    for (int k = 1; k <= 3; ++k)
        for (const auto& ref : k == 1 ? change->herosEnemyLst1 : k == 2 ? change->herosEnemyLst2 : change->herosEnemyLst3)
            EXPECT_EQ(ref.Get()->heroIcon.Get()->txtLevel.Get()->color().r, 0.49f) << "darkened while dragged";
    // a bag update shares the drag-end id: it restores nothing
    EventCenter::instance->CallEvent(GameEventTypeDefine::EquipPackageUpdate, EventParam());
    EventCenter::instance->CallEvent(GameEventTypeDefine::ChangeMusic, EventParam());
    EXPECT_EQ(change->herosEnemyLst3[5].Get()->heroIcon.Get()->txtLevel.Get()->color().r, 0.49f);
    // Ten units off slot 2 of team 2 is close enough, so 20001 and 20009 trade places across the
    // teams and team 3 stays as it was.
    a->gameObject()->SetLocalPosition({at.x + 10, at.y, at.z});
    a->OnDragDropRelease(nullptr);
    Frame();
    EXPECT_EQ(change->herosEnemyLst3[5].Get()->heroIcon.Get()->txtLevel.Get()->color().r, 1.0f) << "restored on the drop";
    EXPECT_EQ(Team(1), std::vector<int>({20009, 20002, 20003, 20004, 20005, 20006}));
    EXPECT_EQ(Team(2), std::vector<int>({20007, 20008, 20001, 20010, 20011, 20012}));
    EXPECT_EQ(Team(3), From(20013));
    // the drop reached the challenge screen too, which ignores it in change mode
    EXPECT_TRUE(p->changePanelIsOpen);
    // save: the line-up goes out, the panel closes and the challenge comes back redrawn
    session().ClearRequests();
    // Saving goes through a confirmation, which PressOK answers. The requests were cleared just
    // before, so the single 302 counted below comes from this save.
    Click(change->btnSave.Get());
    EXPECT_EQ(ui->confirms.back().text, "是否确认保存阵型？");
    ui->PressOK();
    Frame();
    Frame();
    ASSERT_EQ(Sent(302).size(), 1u);
    EXPECT_EQ(Sent(302)[0]["duiwu1"], json({20009, 20002, 20003, 20004, 20005, 20006}));
    EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanTiaoZhanZhengRongChangePanel));
    EXPECT_TRUE(p->gameObject()->activeSelf());
    EXPECT_FALSE(p->changePanelIsOpen);
    EXPECT_EQ(p->herosFirstLst[0].Get()->nowHero->templateId, 20009);
}

// The close event arrives with an empty parameter while the change panel is still open. The flag
// may only drop for the change panel's own close, or the challenge would react to drops meant for
// the other screen.
TEST_F(PlaneWarChallengeTest, AnotherPanelsCloseLeavesTheChangeModeOn) {
    Receive(State());
    WeiMianZhanTiaoZhanPanel* p = OpenChallenge();
    ASSERT_TRUE(p);
    Click(p->btnTiaoZhen.Get());
    Frame();
    EventCenter::instance->CallEvent(GameEventTypeDefine::ChangePanelClose, EventParam());
    EXPECT_TRUE(p->changePanelIsOpen);
}

TEST_F(PlaneWarChallengeTest, TheHeroListFillsRowsOfFiveWithTheMainHeroLast) {
    AddRow(81000043, 7);
    // The main hero replaces 20003 in team 1, so the three teams still hold eighteen heroes.
    json teams = {{"a", {20001, 20002, 81000043, 20004, 20005, 20006}}};
    Receive(State(teams));
    WeiMianZhanTiaoZhanPanel* p = OpenChallenge();
    ASSERT_TRUE(p);
    const auto rows = WeiMianZhanTiaoZhanHeroSelectPanel::Rows();
    ASSERT_EQ(rows.size(), 10u);
    std::vector<int> filled;
    for (const auto& row : rows) filled.push_back(int(std::count_if(row.begin(), row.end(), [](HeroVo* h) { return h != nullptr; })));
    // Eighteen heroes fill 5, 5, 5 and 3 places. The remaining places are null and the list is
    // padded to ten rows, so readers of a row must expect null.
    EXPECT_EQ(filled, std::vector<int>({5, 5, 5, 3, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(rows[3][2]->templateId, 81000043) << "the main hero takes the last filled place despite his rarity";
    EXPECT_EQ(rows[0][0]->templateId, 20018) << "then the higher template id first among equals";
    // a pick from the opened list with a current icon exchanges it into the shown team
    auto* list = Open<WeiMianZhanTiaoZhanHeroSelectPanel>(PANEL_ID::WeiMianZhanTiaoZhanHeroSelectPanel);
    ASSERT_TRUE(list);
    // Tells the list which icon the pick is meant for. A pick alone names only the incoming hero.
    EventCenter::instance->CallEvent(GameEventTypeDefine::WeiMianZhanBuZhenCellIcon, EventParam(p->herosFirstLst[0].Get()));
    // Slot indexes count from 0, so this is 20008. He already stands in team 2, so the pick is a
    // trade: he takes slot 0 of team 1 and 20001 takes his old slot.
    HeroVo* picked = WeiMianZhanTeams::Team(2)->Get(1).get();
    EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenShangZhen, EventParam(picked));
    Frame();
    EXPECT_EQ(Team(1)[0], 20008);
    EXPECT_EQ(Team(2)[1], 20001);
    EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanTiaoZhanHeroSelectPanel));
}

TEST_F(PlaneWarChallengeTest, TheHeroListOpensForTheOwnHeroTappedLast) {
    Receive(State());
    WeiMianZhanTiaoZhanPanel* p = OpenChallenge();
    ASSERT_TRUE(p);
    Click(p->btnHuanJiang.Get());
    EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanTiaoZhanHeroSelectPanel)) << "no hero chosen yet";
    EXPECT_EQ(LastTip(), WeiMianZhanTiaoZhanPanel::kPickFirst);
    // An opponent's tap opens the detail but does not become the current choice, so the next click
    // on the change button is refused like the first.
    p->herosEnemyLst[2].Get()->OnItemClick();
    Frame();
    ui->Destroy(PANEL_ID::WeiMianHeroDetailPanel);
    Click(p->btnHuanJiang.Get());
    EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanTiaoZhanHeroSelectPanel)) << "an opponent is never replaced";
    p->herosFirstLst[2].Get()->OnItemClick();
    Frame();
    EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianHeroDetailPanel)) << "the tap still shows the hero's detail";
    ui->Destroy(PANEL_ID::WeiMianHeroDetailPanel);
    Click(p->btnHuanJiang.Get());
    auto* list = ui->GetPanelById(PANEL_ID::WeiMianZhanTiaoZhanHeroSelectPanel);
    ASSERT_TRUE(list);
    // Slot 5 of team 3 is 20018. He goes to the tapped slot 2 of team 1, and 20003 takes the place
    // he left.
    EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenShangZhen, EventParam(WeiMianZhanTeams::Team(3)->Get(5).get()));
    Frame();
    EXPECT_EQ(Team(1), std::vector<int>({20001, 20002, 20018, 20004, 20005, 20006}));
    EXPECT_EQ(Team(3)[5], 20003);
    EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanTiaoZhanHeroSelectPanel));
    Click(p->btnStart.Get());
    EXPECT_FALSE(p->btnHuanJiang.Get()->activeSelf()) << "gone once the challenge is sent";
}
