/*
 * Exercises the bounty tasks, from the state and bonus rules up to the board and the choice panel.
 * Squad and adventure messages are fed into the model, the panels opened on that data are clicked,
 * and label texts, tips and the requests sent under message 44 are compared. Choices not yet
 * dispatched live in ZuDuiTaskTaskTempData, a static instance that board and choice panel share; a
 * test that opens the choice panel without the board creates it first and clears it at the end.
 * Panels build their rows over frames, so Frame() runs before rows are read.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>

#include "SquadFixture.h"
#include "core/DataPool.h"
#include "core/OwnedService.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "hero/view/HeroIcon.h"
#include "squad/assist/ZhuZhanModel.h"
#include "squad/model/ZuDuiModel.h"
#include "squad/task/ZuDuiTaskBar.h"
#include "squad/task/ZuDuiTaskHeroCell.h"
#include "squad/task/ZuDuiTaskInfoPanel.h"
#include "squad/task/ZuDuiTaskPanel.h"
#include "squad/task/ZuDuiTaskState.h"
#include "squad/task/ZuDuiTaskTaskTempData.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticZuDuiTaskPool.h"
#include "support/HeroRecords.h"
#include "ui/lists/EndlessScrollView.h"

namespace {
using json = nlohmann::json;
// In milliseconds: an end of kNow + 3725'000 shows as 01:02:05 on the board.
constexpr int64_t kNow = 1'000'000'000'000;

// Here "b" is the end time, "d" the indexes of the heroes at work, "e" their templates and "f"
// whether the reward was collected. The bonus is worked out from "e", so "d" may name heroes the
// player does not own.
json Task(int id, int64_t end, json types, json work, json templates, bool reward = false) {
    return {{"a", id}, {"b", end}, {"c", std::move(types)}, {"d", std::move(work)}, {"e", std::move(templates)}, {"f", reward}};
}
// An index of 0 is a free place, and one free place is enough for state 0. The end time of 0
// therefore does not turn a waiting task into a finished one.
json Waiting(int id, json types = json::array({1, 2, 3})) { return Task(id, 0, std::move(types), {0, 0, 0}, json::array()); }
} // namespace

// Bounty tasks 1 to 9 (damage 101; S, SS and SSS add 10, 20 and 40; a met type 5; the squad a
// 30 percent share) and heroes of every rarity and type: template 7RT is rarity R, type T.
class ZuDuiTaskTest : public SquadTest {
protected:
    ZuDuiTaskTest() {
        DataPool& pool = *game().dataPool;
        if (!pool.heroModel) pool.heroModel = MakeOwnedService<HeroModel>();
        for (int color = 3; color <= 6; ++color)
            for (int type = 0; type <= 3; ++type) {
                StaticHeroVo& h = testsupport::AddHeroRow(tables, Tpl(color, type), "英雄" + std::to_string(Tpl(color, type)));
                h.color = color;
                h.type = type;
            }
        tables.staticZuDuiTaskPool = std::make_unique<StaticZuDuiTaskPool>();
        for (int id = 1; id <= 9; ++id) {
            StaticZuDuiTaskVo& t = tables.staticZuDuiTaskPool->datapool.emplace_back();
            t.id = id;
            t.name = "任务" + std::to_string(id);
            t.damage = 101;
            t.sDamage = 10;
            t.ssDamage = 20;
            t.sssDamage = 40;
            t.typeDamage = 5;
            t.otherDamage = 30;
            t.drop = "1|0|100";
        }
    }
    static int Tpl(int color, int type) { return 700 + color * 10 + type; }
    // Each pair is the hero's index and its template. A second call adds to the heroes already
    // there, which the candidates test relies on.
    void Heroes(const std::vector<std::pair<int, int>>& indexTpl) {
        std::vector<json> list;
        for (auto [index, tpl] : indexTpl) list.push_back(testsupport::HeroRecord(index, tpl, json::object()));
        game().dataPool->heroModel->UpdateHero(testsupport::HeroesMessage(list, 1));
    }
    // The data arrives before the panel opens, so the first draw already has tasks to show. Map 5
    // matters: an adventure message for another map closes the board.
    ZuDuiTaskPanel* Board(const json& tasks, const json& squad = Squad()) {
        Receive(squad);
        Receive(Adventure(5, {{"a", tasks}}));
        auto* p = Open<ZuDuiTaskPanel>(PANEL_ID::ZuDuiTaskPanel);
        Frame();
        return p;
    }
    // Returns null if the panel could not be made, so callers assert on the result first.
    // ZuDuiTaskTaskTempData must exist by then, made by the test itself where no board is open.
    ZuDuiTaskInfoPanel* Choice(int taskId) {
        // As the board does: Create right after the panel is made, before its first frame.
        plat::GameObject* go = ui->Create(PANEL_ID::ZuDuiTaskInfoPanel);
        auto* p = go ? go->GetComponent<ZuDuiTaskInfoPanel>() : nullptr;
        if (p) p->Create(taskId);
        Frame();
        Frame();
        return p;
    }
    // Keeps the order of the list, so a test can check the order of choosing; sort the result
    // where only membership counts.
    std::vector<int> Indexes(const std::vector<std::shared_ptr<HeroVo>>& heroes) {
        std::vector<int> out;
        for (const auto& h : heroes) out.push_back(h->index);
        return out;
    }
};

// The free place is looked at before the clock: the first case ends in the future and still gives
// 0. A collected task gives -1 until its end and 0 after it, and 1 is left for an ended task whose
// reward is waiting. The end itself counts as ended, one millisecond before it does not.
TEST_F(ZuDuiTaskTest, StateKeysAndClock) {
    struct Case {
        const char* what;
        json task;
        int key;
    } cases[] = {
        {"an empty place", Task(1, kNow + 5000, {1}, {11, 0, 12}, {7, 8}), 0},
        {"ended now", Task(1, kNow, {1}, {11, 12, 13}, {7, 8, 9}), 1},
        {"running", Task(1, kNow + 1, {1}, {11, 12, 13}, {7, 8, 9}), -1},
        {"collected, end ahead", Task(1, kNow + 1, {1}, {11, 12, 13}, {7, 8, 9}, true), -1},
        {"collected, ended", Task(1, kNow - 1, {1}, {11, 12, 13}, {7, 8, 9}, true), 0},
    };
    for (const Case& c : cases) {
        ZuDuiTaskVo vo;
        vo.Update(c.task);
        EXPECT_EQ(ZuDuiTaskState::Key(vo, kNow), c.key) << c.what;
    }
    EXPECT_EQ(ZuDuiTaskState::Clock(3725), "01:02:05");
    // 90000 seconds are 25 hours, of which one hour is left.
    EXPECT_EQ(ZuDuiTaskState::Clock(90000), "01:00:00"); // the day is dropped
}

// The bonus is the sum of a rarity part per hero (6 gives 40, 5 gives 20, 4 gives 10, 3 nothing)
// and 5 for each required type that a hero can be matched to. A hero meets one requirement at
// most, and a requirement is used up once met.
TEST_F(ZuDuiTaskTest, BonusMeetsEachRequiredTypeOnce) {
    const StaticZuDuiTaskVo& row = tables.staticZuDuiTaskPool->datapool[0];
    // Rarities 6, 5 and 3; two of the three required types met.
    EXPECT_EQ(ZuDuiTaskState::Bonus(row, {Tpl(6, 1), Tpl(5, 2), Tpl(3, 0)}, {1, 2, 3}), 40 + 20 + 2 * 5);
    // Two heroes of one type against a type needed once, then twice.
    EXPECT_EQ(ZuDuiTaskState::Bonus(row, {Tpl(4, 1), Tpl(4, 1)}, {1, 3}), 20 + 5);
    EXPECT_EQ(ZuDuiTaskState::Bonus(row, {Tpl(4, 1), Tpl(4, 1)}, {1, 1}), 20 + 10);
    // The all-round type is met only by the all-round type.
    EXPECT_EQ(ZuDuiTaskState::Bonus(row, {Tpl(3, 1)}, {0}), 0);
    EXPECT_EQ(ZuDuiTaskState::Bonus(row, {Tpl(3, 0)}, {0}), 5);
}

// The four tasks cover the states: 1 is running, 2 waiting, 3 finished and 4 already collected.
// Tasks 2 and 4 share state 0, so only the two ends of the order are checked.
TEST_F(ZuDuiTaskTest, BoardSortsShowsTheDamageAndCollects) {
    Now(kNow);
    json squad = Squad();
    squad["f"][0]["m"] = 3500;
    ZuDuiTaskPanel* p = Board({Task(1, kNow + 3725'000, {1, 2, 3}, {11, 12, 13}, {Tpl(6, 1), Tpl(5, 2), Tpl(3, 0)}), Waiting(2),
                               Task(3, kNow, {1}, {14, 15, 16}, {Tpl(4, 1), Tpl(4, 1), Tpl(4, 1)}),
                               Task(4, kNow - 10, {1}, {17, 18, 19}, {Tpl(4, 1), Tpl(4, 1), Tpl(4, 1)}, true)},
                              squad);
    ASSERT_NE(p, nullptr);
    std::vector<int> order;
    for (const ZuDuiTaskVo& t : model().cells) order.push_back(t.taskId);
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order.front(), 3); // finished first, running last
    EXPECT_EQ(order.back(), 1);
    EXPECT_TRUE(p->redPoint.Get()->activeSelf());
    EXPECT_EQ(p->txtTeamDamage.Get()->text(), "2700/2700");
    EXPECT_EQ(p->txtProgress.Get()->text(), "500/5000");
    // The running task is the last of four rows; the list is moved to its end so that row 3 has a
    // bar to read.
    p->scrollView.Get()->MoveToEnd();
    Frame();
    auto* running = dynamic_cast<ZuDuiTaskBar*>(p->scrollView.Get()->GetBar(3));
    ASSERT_NE(running, nullptr);
    // Rarities 6 and 5 give 40 + 20, types 1 and 2 give 2 * 5, and type 3 stays unmet: 70 on top
    // of the base 101.
    EXPECT_EQ(running->txtMyDamage.Get()->text(), "101(+70)");
    EXPECT_EQ(running->txtProgress.Get()->text(), "01:02:05");
    Click(p->btnLingQu.Get());
    // One request, for task 3: the collected task 4 and the waiting task 2 must not be asked for.
    ASSERT_EQ(Sent(44).size(), 1u);
    EXPECT_EQ(Sent(44)[0]["operate"], 2);
    EXPECT_EQ(Sent(44)[0]["taskId"], 3);
    EXPECT_EQ(LastTip(), "一键获取");
    Click(p->btnPaiQian.Get());
    EXPECT_EQ(LastTip(), "没有准备好的伙伴！");
    EXPECT_EQ(Sent(44).size(), 1u);
    // The player's member record gone: no damage of its own.
    Receive(Squad({{"f", {Role("r2", "乙")}}}));
    Receive(Adventure(5, {{"a", json::array({Waiting(2)})}}));
    EXPECT_EQ(p->txtTeamDamage.Get()->text(), "0/2700");
    Click(p->btnLingQu.Get());
    EXPECT_EQ(LastTip(), "没有可领取的奖励");
    // The player moved on to another map: the board closes.
    Receive(Adventure(6));
    Frame();
    EXPECT_EQ(ui->GetPanelById(PANEL_ID::ZuDuiTaskPanel), nullptr);
}

// Hero 1 is too weak with rarity 3, hero 4 is the main role and hero 5 is at work in task 1, whose
// collected flag does not free it before the end. Hero 9 is not the player's own but comes from
// the assisting heroes.
TEST_F(ZuDuiTaskTest, CandidatesLeaveOutTheWeakTheMainAndTheBusy) {
    Heroes({{1, Tpl(3, 1)}, {2, Tpl(4, 1)}, {3, Tpl(6, 2)}, {4, Tpl(5, 3)}});
    game().dataPool->heroModel->GetHero(4)->isMainRole = true;
    Heroes({{5, Tpl(6, 1)}});
    Receive(json{{"pd", ZhuZhanModel::kPd}, {"task", {{"a", 0}, {"b", 0}}}, {"id", -1},
                 {"zuzhanHeros", {{{"a", 10001}, {"b", 0}, {"c", {9}}, {"d", {testsupport::HeroRecord(9, Tpl(5, 1), json::object())}}}}}});
    Receive(Adventure(5, {{"a", {Task(1, kNow + 10, {1}, {5, 0, 0}, {Tpl(6, 1)}, true), Waiting(2)}}}));
    std::vector<int> got = Indexes(ZuDuiTaskState::Candidates());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<int>{2, 3, 9})); // rarity 4 and the assisting SS in
    // The results fit rows of five cells, rounded up, with five rows as the least: 24 heroes need
    // 5 rows, 26 need 6, and 3 still get 5.
    EXPECT_EQ(ZuDuiTaskInfoPanel::GridRows(24), 5u);
    EXPECT_EQ(ZuDuiTaskInfoPanel::GridRows(26), 6u);
    EXPECT_EQ(ZuDuiTaskInfoPanel::GridRows(3), 5u);
}

// Taking the first three heroes would give 1, 2, 3 in both cases. For types 1, 1, 3 hero 2 is
// passed over and 3 and 4 are taken; for 1, 2, 2 the second hero of type 2 is number 5.
TEST_F(ZuDuiTaskTest, OneClickMeetsTheRequiredTypesFirst) {
    // Equal values (no bonus columns), so the candidates keep the list order A..E.
    for (StaticZuDuiTaskVo& t : tables.staticZuDuiTaskPool->datapool) t.sDamage = t.typeDamage = 0;
    Heroes({{1, Tpl(4, 1)}, {2, Tpl(4, 2)}, {3, Tpl(4, 1)}, {4, Tpl(4, 3)}, {5, Tpl(4, 2)}});
    struct Case {
        json types;
        std::vector<int> chosen;
    } cases[] = {{{1, 1, 3}, {1, 3, 4}}, {{1, 2, 2}, {1, 2, 5}}};
    Receive(Squad());
    ZuDuiTaskTaskTempData::Create();
    for (const Case& c : cases) {
        Receive(Adventure(5, {{"a", {Waiting(2, c.types)}}}));
        ZuDuiTaskInfoPanel* p = Choice(2);
        ASSERT_NE(p, nullptr);
        Click(p->btnYiJian.Get());
        EXPECT_EQ(Indexes(*p->nowSelectHeros), c.chosen);
        ui->Destroy(PANEL_ID::ZuDuiTaskInfoPanel);
        Frame();
        // The working data outlives the panel, so it is emptied before the next case uses the same
        // task.
        ZuDuiTaskTaskTempData::instance->ClearList();
    }
    ZuDuiTaskTaskTempData::ClearZuDuiTaskData();
}

// Seven free heroes fill two tasks of three and leave one over, so task 4 gets nothing. Task 2 is
// running and is passed over, which gives tasks 1 and 3.
TEST_F(ZuDuiTaskTest, AutomaticAssignmentRunsOutAndSkipsTheBusy) {
    Heroes({{1, Tpl(6, 1)}, {2, Tpl(6, 2)}, {3, Tpl(5, 3)}, {4, Tpl(5, 1)}, {5, Tpl(4, 2)}, {6, Tpl(4, 3)}, {7, Tpl(4, 0)}});
    Receive(Adventure(5, {{"a", {Waiting(1), Task(2, kNow + 100, {1}, {8, 9, 10}, {Tpl(4, 1)}), Waiting(3), Waiting(4)}}}));
    ZuDuiTaskTaskTempData& temp = ZuDuiTaskTaskTempData::Create();
    temp.ToolThreeHeroId(4, 1, 2, 3); // stored by hand, dropped by the assignment
    temp.ToolCreateAllWaitHero();
    EXPECT_EQ(temp.ZuDuiTaskList, (std::vector<int32_t>{1, 3}));
    std::set<int32_t> all;
    for (const auto& c : temp.ZuDuiTaskHeroList) all.insert(c.begin(), c.end());
    EXPECT_EQ(all.size(), 6u); // no hero proposed twice
    // Storing X, Y, Z for T2 takes T1's whole choice (X, P, Q) away.
    temp.ClearList();
    temp.ToolThreeHeroId(1, 1, 2, 3);
    // X is hero 1, Y and Z are 5 and 6, P and Q are 2 and 3. Clearing a hero that no task holds,
    // such as 5, changes nothing.
    for (int32_t h : {1, 5, 6}) temp.ToolClearOneHero(h);
    temp.ToolThreeHeroId(2, 1, 5, 6);
    EXPECT_EQ(temp.ZuDuiTaskList, (std::vector<int32_t>{2}));
    // The argument is a hero, not a task: task 2 is in the list, while hero 2 was let go together
    // with task 1's choice.
    EXPECT_FALSE(temp.ToolFindIfHave(2));
    ZuDuiTaskTaskTempData::ClearZuDuiTaskData();
}

TEST_F(ZuDuiTaskTest, AChoiceStartedIsNotDispatchedAgain) {
    Now(kNow);
    Heroes({{1, Tpl(6, 1)}, {2, Tpl(6, 2)}, {3, Tpl(5, 3)}, {4, Tpl(5, 1)}});
    ZuDuiTaskPanel* board = Board({Waiting(1), Waiting(2)});
    ASSERT_NE(board, nullptr);
    ZuDuiTaskInfoPanel* p = Choice(1);
    ASSERT_NE(p, nullptr);
    // A hero the working data holds for another task is dark and cannot be chosen.
    ZuDuiTaskTaskTempData::instance->ToolThreeHeroId(2, 4, 90, 91);
    p->ShowView();
    Frame();
    ZuDuiTaskHeroCell* held = nullptr;
    for (int r = 0; r < 5 && !held; ++r)
        if (EndlessScrollerBar* bar = p->scroller.Get()->GetBar(r))
            for (ZuDuiTaskHeroCell* cell : bar->gameObject()->GetComponentsInChildren<ZuDuiTaskHeroCell>())
                if (cell->hero && cell->hero->index == 4) held = cell;
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->dark);
    held->BtnClick(nullptr);
    EXPECT_EQ(LastTip(), "该伙伴已在其他小队中");
    Click(p->btnYiJian.Get());
    // Hero 4 is held for task 2, so the other three are left, and they meet types 1, 2 and 3.
    EXPECT_EQ(Indexes(*p->nowSelectHeros), (std::vector<int>{1, 2, 3}));
    Click(p->btnPaiQuan.Get());
    Frame();
    EXPECT_EQ(ui->GetPanelById(PANEL_ID::ZuDuiTaskInfoPanel), nullptr);
    // Task 2's stored choice is removed so that the board's button would have only task 1 to send.
    // A second request would mean that the started choice was still stored.
    ZuDuiTaskTaskTempData::instance->ToolClearOneSel(2);
    Click(board->btnPaiQian.Get());
    ASSERT_EQ(Sent(44).size(), 1u); // the panel's start only
    EXPECT_EQ(Sent(44)[0]["heros"], json({1, 2, 3}));
    EXPECT_EQ(LastTip(), "没有准备好的伙伴！");
}

TEST_F(ZuDuiTaskTest, ARunningTaskShowsTheSquadShare) {
    Heroes({{1, Tpl(6, 1)}});
    Receive(Adventure(5, {{"a", {Task(1, kNow + 100, {3}, {11, 12, 13}, {Tpl(4, 1), Tpl(3, 0), Tpl(3, 0)})}}}));
    ZuDuiTaskTaskTempData::Create();
    ZuDuiTaskInfoPanel* p = Choice(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->txtMyDamage.Get()->text(), "101(+10)");
    // 30 percent of 101 and of 10, cut: 30.3 and 3.
    EXPECT_EQ(p->txtTeamDamage.Get()->text(), "30(+3)");
    Click(p->btnPaiQuan.Get());
    EXPECT_EQ(LastTip(), "正在任务中");
    ZuDuiTaskTaskTempData::ClearZuDuiTaskData();
}

// The board remembers the boss's hit points from its opening and compares later messages with that
// value, not with the previous message. That is why 400 received twice strikes twice.
TEST_F(ZuDuiTaskTest, HitPointsLostSinceOpeningStrikeTheBossOnEveryRedraw) {
    ZuDuiTaskPanel* p = Board(json::array({Waiting(1)}));
    ASSERT_NE(p, nullptr);
    auto strikes = [&] {
        std::vector<plat::GameObject*> out;
        // A strike being replaced can still be among the children, so those on their way out are
        // not counted.
        for (const auto& c : p->tsHero.Get()->children())
            if (c->name() == "gongjiBoss" && !c->IsDestroying()) out.push_back(c.get());
        return out;
    };
    EXPECT_TRUE(strikes().empty()) << "no loss yet";
    Receive(Adventure(5, {{"a", json::array({Waiting(1)})}, {"d", 500}}));
    EXPECT_TRUE(strikes().empty()) << "the same hit points";
    Receive(Adventure(5, {{"a", json::array({Waiting(1)})}, {"d", 400}}));
    ASSERT_EQ(strikes().size(), 1u);
    EXPECT_EQ(strikes()[0]->localPosition(), (plat::Vec3{0, 71, 0}));
    // Still below the opening value: the next redraw strikes again, one strike at a time.
    Receive(Adventure(5, {{"a", json::array({Waiting(1)})}, {"d", 400}}));
    EXPECT_EQ(strikes().size(), 1u);
    AdvanceTime(2);
    EXPECT_TRUE(strikes().empty()) << "the strike ends on its own";
}
