/*
 * Drives the artifact screens through clicks and server messages and checks what they show, refuse
 * and send. A test typically sets the role's level and currencies, feeds artifact or task records,
 * opens a panel and presses a button, then reads the last tip, the pending confirmation or the
 * recorded requests with number 266. Where a confirmation is raised, the request leaves after
 * PressOK. No server answers by itself, so levels and currencies stay as they were until the test
 * sends a message or calls SetRole. Loops that reuse a panel destroy it and run a frame before
 * opening it again.
 */
#include <gtest/gtest.h>

#include "ArtifactFixture.h"
#include "hero/model/HeroModel.h"
#include "herocraft/artifact/ShenQiBadge.h"
#include "herocraft/artifact/ShenQiConfirmPanel.h"
#include "herocraft/artifact/ShenQiInfoPanel.h"
#include "herocraft/artifact/ShenQiHeroBar.h"
#include "herocraft/artifact/ShenQiHeroPosBar.h"
#include "herocraft/artifact/ShenQiHooks.h"
#include "herocraft/artifact/ShenQiListBar.h"
#include "herocraft/artifact/ShenQiListPanel.h"
#include "herocraft/artifact/ShenQiMainPanel.h"
#include "herocraft/artifact/ShenQiModel.h"
#include "herocraft/artifact/ShenQiPanel.h"
#include "herocraft/artifact/ShenQiShuXingPanel.h"
#include "herocraft/artifact/ShenQiSpendReport.h"
#include "startup/config/StaticShenQiShuXingPool.h"
#include "ui/panels/args/ShenQiInfoArgs.h"
#include "ui/panels/args/ShenQiListArgs.h"
#include "ui/text/AITool.h"
#include "herocraft/artifact/ShenQiTaskPanel.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticShenQiLevelPool.h"
#include "startup/config/StaticShenQiPool.h"
#include "ui/lists/EndlessScrollView.h"

namespace {

using nlohmann::json;
constexpr const char* kHero = "UIRoot/Center/ShenQiPanel/Window/";
constexpr const char* kMain = "UIRoot/Center/ShenQiMainPanel/Window/";
constexpr const char* kTask = "UIRoot/Center/ShenQiTaskPanel/Window/";

// Adds the static rows the artifact screens need and helpers for opening the hero screen and
// reading a button's state.
class ArtifactPanelTest : public ArtifactTest {
protected:
    // Odd hero ids get race 1 and even ones race 3, which the filter test counts on. Artifacts 1
    // to 3 belong to the main role and have no hero row. The order of the artifact ids also
    // matters, because one test reaches 10001 through its index in the pool. Each artifact takes
    // the fixture's defaults: tasks 1 and 2, and 30 shards to activate.
    ArtifactPanelTest() {
        for (int32_t id : {10001, 10002, 10003, 10004, 10005, 10006}) AddHeroRow(id, id % 2 ? 1 : 3);
        AddHeroRow(80000001, 0);
        for (int32_t id : {1, 2, 3, 80000001, 10001, 10002, 10003, 10004, 10005, 10006}) AddArtifact(id);
        AddTask(1, 10);
        AddTask(2, 5);
    }
    // The hero artifact screen on 10001 with its components at `level`.
    ShenQiPanel* OpenHero(int level) {
        // The record has to arrive before the panel opens, since the screen is created for an
        // artifact that is already there.
        ReceiveShenQi({Vo(10001, {{35, level}, {6, level}, {9, level}, {11, level}})});
        auto* p = Open<ShenQiPanel>(PANEL_ID::ShenQiPanel);
        if (p) p->Create(10001);
        return p;
    }
    // A missing object or one without a collider gives false too, the same as a disabled button.
    bool BoxOn(const std::string& path) {
        plat::GameObject* go = driver.Find(path);
        auto* box = go ? go->GetComponent<plat::BoxCollider>() : nullptr;
        return box && box->enabled();
    }
};

TEST_F(ArtifactPanelTest, BadgesFollowOwnershipActivationAndTheTask) {
    struct Case {
        const char* why;
        std::function<void()> setUp;
        ShenQiBadge card, cell;
        bool grey;
    };
    // Card and cell agree in all rows but one: with the hero's own task done and enough shards,
    // the card says it can be activated while the cell still shows the task as running. Activation
    // costs 30 shards, so 29 in the next row pulls the card back to the running state. Grey is
    // expected just for a hero that is neither owned nor an assist.
    const Case cases[] = {
        {"not owned, not assist", [] {}, ShenQiBadge::None, ShenQiBadge::None, true},
        {"assist only", [] { ShenQiHooks::hooks.hasAssistHero = [](int t) { return t == 10003; }; }, ShenQiBadge::WeiJiHuo,
         ShenQiBadge::WeiJiHuo, false},
        {"activated", [this] { AddHero(3, 10003); ReceiveShenQi({Vo(10003, {})}); }, ShenQiBadge::YiJiHuo, ShenQiBadge::YiJiHuo, false},
        {"no task", [this] { AddHero(3, 10003); }, ShenQiBadge::WeiJiHuo, ShenQiBadge::WeiJiHuo, false},
        {"own task, a row short", [this] { AddHero(3, 10003); ReceiveTask(10003, {{1, 10}, {2, 4}}); }, ShenQiBadge::RenWuZhong,
         ShenQiBadge::RenWuZhong, false},
        {"own task done, shards enough", [this] { AddHero(3, 10003); ReceiveTask(10003, {{1, 10}, {2, 5}}); }, ShenQiBadge::KeJiHuo,
         ShenQiBadge::RenWuZhong, false},
        {"own task done, shards short", [this] { AddHero(3, 10003); SetRole(150, 29, 800); ReceiveTask(10003, {{1, 10}, {2, 5}}); },
         ShenQiBadge::RenWuZhong, ShenQiBadge::RenWuZhong, false},
        {"task of an activated other", [this] { AddHero(3, 10003); ReceiveShenQi({Vo(10004, {})}); ReceiveTask(10004, {{1, 1}}); },
         ShenQiBadge::WeiJiHuo, ShenQiBadge::WeiJiHuo, false},
        {"task of another not activated", [this] { AddHero(3, 10003); ReceiveTask(10004, {{1, 1}}); }, ShenQiBadge::None,
         ShenQiBadge::None, false},
    };
    for (const Case& c : cases) {
        // A new model from the factory drops the artifacts and the task of the previous case,
        // which would otherwise decide this one's badge.
        game().dataPool->shenQiModel = game().dataPool->factories.shenQiModel();
        auto& heroes = game().dataPool->heroModel->cells;
        // Keeps the first cell and removes the hero that an earlier case added. The hooks and the
        // role are reset for the same reason: one case installs an assist hook and another lowers
        // the shards to 29.
        heroes.resize(1);
        ShenQiHooks::hooks = {};
        SetRole(150, 800, 800);
        c.setUp();
        bool grey = false;
        EXPECT_EQ(ShenQiBadges::Card(10003), c.card) << c.why;
        EXPECT_EQ(ShenQiBadges::Cell(10003, grey), c.cell) << c.why;
        EXPECT_EQ(grey, c.grey) << c.why;
    }
    // The main role counts as activated once one of its artifacts is in use.
    ReceiveMain(1);
    EXPECT_EQ(ShenQiBadges::Card(80000001), ShenQiBadge::YiJiHuo);
}

TEST_F(ArtifactPanelTest, AnAssistOnlyHerosActivatedArtifactOpensItsScreen) {
    ShenQiHooks::hooks.hasAssistHero = [](int t) { return t == 10003; };
    ReceiveShenQi({Vo(10003, {})});
    // Ownership of the hero is not required here: an activated artifact leads to panel 1029, one
    // that is not activated to 253, and the main role to 321.
    ShenQiBadges::Route(10003);
    EXPECT_TRUE(ui->Asked(1029));
    ShenQiBadges::Route(10004);
    EXPECT_TRUE(ui->Asked(253));
    ShenQiBadges::Route(80000001);
    EXPECT_TRUE(ui->Asked(321));
}

TEST_F(ArtifactPanelTest, TheListLeavesOutTheMainRolesThreeAndCutsTheGridInFives) {
    auto* list = Open<ShenQiListPanel>(PANEL_ID::ShenQiListPanel);
    ASSERT_NE(list, nullptr);
    // Ten artifact rows exist; leaving out 1, 2 and 3 gives seven. In rows of five that makes 5 +
    // 2, so the second grid row fills slots 0 and 1 and leaves 2 to 4 null.
    ASSERT_EQ(list->shenqiList.size(), 7u);
    EXPECT_EQ(list->shenqiList[0]->templateId, 80000001);
    EndlessScrollView* grid = list->huobanScroller.Get();
    ASSERT_EQ(grid->datas.size(), 2u);
    const auto* second = std::any_cast<ShenQiHeroBar::Row>(&grid->datas[1]->data);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->group[1], nullptr);
    EXPECT_EQ(second->group[2], nullptr);
    EXPECT_EQ(second->group[4], nullptr);
    auto* card = dynamic_cast<ShenQiListBar*>(list->scroller->GetBar(0));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->txtName->text(), "沙盒勇者") << "the main role's entry under the role's name";

    EndlessScrollView* strip = list->scroller.Get();
    list->MoveList(10001);
    EXPECT_EQ(strip->panel->clipOffset().x, 0) << "the second card asks for a negative offset";
    list->MoveList(12345);
    const float end = strip->panel->clipOffset().x;
    EXPECT_GT(end, 0) << "an unknown id aims past the last card";
    // Hero 10006 stops at the same offset as the unknown id, so both requests run into the same
    // end of the strip.
    list->MoveList(10006);
    EXPECT_EQ(strip->panel->clipOffset().x, end);
}

TEST_F(ArtifactPanelTest, TheTabNearestTheMarkerIsTheFilterAndTiesGoToTheEarlier) {
    auto* list = Open<ShenQiListPanel>(PANEL_ID::ShenQiListPanel);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->nowSortPos, -1);
    std::vector<ShenQiHeroPosBar*> tabs;
    for (auto& b : list->tabScrollView->bars)
        if (auto* t = dynamic_cast<ShenQiHeroPosBar*>(b.Get())) tabs.push_back(t);
    // Tabs are looked up by their pos, not by their index, because the bars also contain a spacer.
    // The result may be null, hence the assertion before the positions are read.
    auto at = [&](int pos) -> ShenQiHeroPosBar* {
        for (auto* t : tabs)
            if (t->pos == pos) return t;
        return nullptr;
    };
    ASSERT_TRUE(at(0) && at(1));
    const plat::Vec3 a = at(0)->gameObject()->WorldPosition(), b = at(1)->gameObject()->WorldPosition();
    // Puts the marker exactly halfway between tabs 0 and 1, so that distance cannot decide and the
    // tie rule has to.
    list->tsSelect->SetWorldPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, a.z});
    list->OnClicpMove();
    EXPECT_EQ(list->nowSortPos, 0);
    // Race 3 covers 10002, 10004 and 10006, which fit in a single row of five.
    EXPECT_EQ(list->huobanScroller->datas.size(), 1u) << "three heroes of race 3";
    // The spacer never becomes the filter.
    list->tsSelect->SetWorldPosition(tabs.front()->gameObject()->WorldPosition());
    list->OnClicpMove();
    EXPECT_EQ(list->nowSortPos, 0);
}

TEST_F(ArtifactPanelTest, AMessageKeepsTheGridWhereThePlayerScrolledIt) {
    // Forty more heroes bring the grid to 47 cards, or ten rows, enough to be scrolled. With the
    // seven cards of the base set there would be two rows.
    for (int32_t id = 20001; id < 20041; ++id) {
        AddHeroRow(id, 1);
        AddArtifact(id);
    }
    auto* list = Open<ShenQiListPanel>(PANEL_ID::ShenQiListPanel);
    ASSERT_NE(list, nullptr);
    EndlessScrollView* grid = list->huobanScroller.Get();
    grid->MoveToOffset({0, -200});
    const float kept = grid->panel->clipOffset().y;
    // Guards the comparisons below: if the grid had not moved, an offset reset to the top would
    // look the same as one that was kept.
    ASSERT_LT(kept, 0);
    ReceiveShenQi({Vo(10001, {})});
    EXPECT_EQ(grid->panel->clipOffset().y, kept);
    list->SpringOnFinished(1);
    EXPECT_EQ(grid->panel->clipOffset().y, kept) << "filter changes keep it too once a message came";
}

TEST_F(ArtifactPanelTest, TheTenLevelButtonCountsLevelsTheRoleAndCurrenciesAllow) {
    AddLevels(1, 201, 10, 10);
    struct Case {
        int level, role, shards, bond;
        int num;
    };
    // The number sent is the smallest of ten, the levels left to 200, the levels left to the
    // role's and what each currency pays for at 10 a level. So 195 gives 200 - 195 = 5, role 53
    // over level 50 gives 3, 25 shards give 2 and 35 bond points give 3. The second case has room
    // for all ten.
    const Case cases[] = {{195, 260, 5000, 5000, 5}, {190, 260, 5000, 5000, 10}, {50, 53, 5000, 5000, 3}, {10, 150, 25, 5000, 2},
                          {10, 150, 5000, 35, 3}};
    for (const Case& c : cases) {
        SetRole(c.role, c.shards, c.bond);
        // The previous case left its button disabled while waiting for an answer. A new panel
        // starts with a working one, and the frame lets the destruction finish first.
        ui->Destroy(PANEL_ID::ShenQiPanel);
        Frame(1);
        session().ClearRequests();
        ASSERT_NE(OpenHero(c.level), nullptr);
        Click(std::string(kHero) + "cells/cell0/btnLevelUpTen");
        ASSERT_EQ(Sent(266).size(), 1u) << c.level;
        const json r = Sent(266)[0];
        EXPECT_EQ(r["num"], c.num) << c.level << " at role " << c.role;
        EXPECT_EQ(r["operate"], 3);
        EXPECT_EQ(r["pos"], 1);
        EXPECT_EQ(r["sqId"], 10001);
        EXPECT_EQ(r["heroTemplateId"], 10001);
        // The button is disabled once the request is out, so a second press cannot send it again
        // before an answer comes.
        EXPECT_FALSE(BoxOn(std::string(kHero) + "cells/cell0/btnLevelUpTen"));
    }
    // A refusal brings the button back and drops the report that waited for the answer.
    EXPECT_EQ(ShenQiSpendReport::Waiting(), 1u);
    // The field "d" carries the number of the refused request, 266, which ties the refusal to the
    // level-up.
    Receive(R"({"pd":1004,"a":0,"b":0,"c":"","d":266})");
    EXPECT_TRUE(BoxOn(std::string(kHero) + "cells/cell0/btnLevelUpTen"));
    EXPECT_EQ(ShenQiSpendReport::Waiting(), 0u);
}

TEST_F(ArtifactPanelTest, LevelUpRefusalsComeInTheirOrder) {
    AddLevels(1, 201, 10, 10);
    struct Case {
        int level, role, shards, bond;
        const char* tip;
    };
    // Each case also fails the checks that come after the expected one, so the tip shown proves
    // the order: full level, role level, shards, bond points. At 150 with a role of 150 the
    // upgrade is already refused, so a component must be strictly below the role. The last case
    // has exactly the 10 shards needed and is one bond point short.
    const Case cases[] = {{200, 260, 0, 0, "已满级"},
                          {150, 150, 0, 0, "神器组件等级不能超过主角等级"},
                          {10, 150, 9, 0, "神器碎片不足"},
                          {10, 150, 10, 9, "羁绊不足"}};
    for (const Case& c : cases)
        for (const char* button : {"btnLevelUp", "btnLevelUpTen"}) {
            SetRole(c.role, c.shards, c.bond);
            ui->Destroy(PANEL_ID::ShenQiPanel);
            Frame(1);
            ASSERT_NE(OpenHero(c.level), nullptr);
            Click(std::string(kHero) + "cells/cell0/" + button);
            EXPECT_EQ(LastTip(), c.tip) << button << " at " << c.level;
            EXPECT_TRUE(Sent(266).empty());
        }
    // A level without a row sends nothing.
    tables.staticShenQiLevelPool->datapool.clear();
    // Currencies are restored so that the missing row, not a shortage, is what stops the press.
    SetRole(150, 800, 800);
    ui->Destroy(PANEL_ID::ShenQiPanel);
    Frame(1);
    ASSERT_NE(OpenHero(10), nullptr);
    Click(std::string(kHero) + "cells/cell0/btnLevelUp");
    EXPECT_TRUE(Sent(266).empty());
    EXPECT_TRUE(log.Contains("ShenQiLevel: level 10 has no row"));
}

// Role level 12 leaves levels 10 and 11 to buy on each of four components, eight steps in all, and
// 800 of each currency pays for eight at 100. The last step is held back, which gives seven steps
// and 700 of each. At one experience point a step, 7 passes the 3 needed at level 0 and leaves 4,
// short of the 5 for the next, so the text promises level 1.
TEST_F(ArtifactPanelTest, OneClickSpendsAllButTheLastAndSendsEachPositionInOrder) {
    AddLevels(1, 201, 100, 100);
    AddCostExp(0, 3);
    AddCostExp(1, 5);
    SetZhuanShen(1);
    SetRole(12, 800, 800);
    ASSERT_NE(OpenHero(10), nullptr);
    ASSERT_TRUE(Active(std::string(kHero) + "btnYiJianUp"));
    Click(std::string(kHero) + "btnYiJianUp");
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "是否消耗700羁绊和700神器碎片将神器升级至1级");
    ui->PressOK();
    const auto sent = Sent(266);
    ASSERT_EQ(sent.size(), 4u);
    // Positions are filled from the first on, two steps each, so the step held back is missing
    // from position 4.
    const int nums[] = {2, 2, 2, 1};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(sent[size_t(k)]["pos"], k + 1);
        EXPECT_EQ(sent[size_t(k)]["num"], nums[k]);
        EXPECT_EQ(sent[size_t(k)]["sqId"], 10001);
    }

    // No answer has raised the components, so they are still at 10. With the role at 10 too there
    // is nothing to buy, and the tip appears in place of a second confirmation.
    SetRole(10, 800, 800);
    Click(std::string(kHero) + "btnYiJianUp");
    EXPECT_EQ(LastTip(), "神器当前已不可升级");
    EXPECT_EQ(ui->confirms.size(), 1u);
}

// A level without a row costs nothing and does not end the count, so each component offers three
// steps. The 800 pays for eight of the twelve, and with the last held back seven remain, split as
// 3, 3 and 1. A position with no steps gets no request, where the test above sent four.
TEST_F(ArtifactPanelTest, OneClickStepsOverALevelTheTableLacks) {
    // No row for level 11: levels 10, 12 and 13 are below the role's 14.
    AddLevels(10, 11, 100, 100);
    AddLevels(12, 201, 100, 100);
    AddCostExp(0, 3);
    SetZhuanShen(1);
    SetRole(14, 800, 800);
    ASSERT_NE(OpenHero(10), nullptr);
    Click(std::string(kHero) + "btnYiJianUp");
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "是否消耗700羁绊和700神器碎片将神器升级至1级");
    ui->PressOK();
    const auto sent = Sent(266);
    ASSERT_EQ(sent.size(), 3u); // position 4 has nothing left to spend
    const int nums[] = {3, 3, 1};
    for (size_t k = 0; k < sent.size(); ++k) {
        EXPECT_EQ(sent[k]["pos"], int(k) + 1);
        EXPECT_EQ(sent[k]["num"], nums[k]);
    }
}

TEST_F(ArtifactPanelTest, TheOneClickButtonWaitsForTheFirstRebirth) {
    // SetZhuanShen is not called here, unlike in the two tests above, and that alone keeps the
    // button hidden.
    ASSERT_NE(OpenHero(10), nullptr);
    EXPECT_FALSE(Active(std::string(kHero) + "btnYiJianUp"));
}

// Two fields are at work: nowSelect follows the slot being looked at, while nowChoose is the
// artifact that btnUse would put in use. Slots count from 0 and artifacts from 1, so slot 1 stands
// for artifact 2.
TEST_F(ArtifactPanelTest, TheMainRolesSlotsOfferTheOtherArtifactsForUse) {
    ReceiveMain(1);
    auto* main = Open<ShenQiMainPanel>(PANEL_ID::ShenQiMainPanel);
    ASSERT_NE(main, nullptr);
    main->Create(1);
    EXPECT_FALSE(Active(std::string(kMain) + "btnUse"));
    EXPECT_TRUE(Active(std::string(kMain) + "btnUsing"));
    // The mark is a single object moved to the slot in use, so its x coordinate tells which slot
    // that is. The use button is placed the same way.
    EXPECT_EQ(driver.Find(std::string(kMain) + "btnUsing")->WorldPosition().x,
              driver.Find(std::string(kMain) + "slots/btnShenQi0")->WorldPosition().x);
    Click(std::string(kMain) + "slots/btnShenQi1");
    EXPECT_EQ(main->nowSelect, 2);
    EXPECT_TRUE(Active(std::string(kMain) + "btnUse"));
    EXPECT_EQ(driver.Find(std::string(kMain) + "btnUse")->WorldPosition().x,
              driver.Find(std::string(kMain) + "slots/btnShenQi1")->WorldPosition().x);
    Click(std::string(kMain) + "slots/btnShenQi0");
    EXPECT_EQ(main->nowChoose, 2) << "the slot in use leaves the offer as it was";
    // Artifact 2 is still on offer after the click on the slot in use, so this asks for 2 and not
    // for 1.
    Click(std::string(kMain) + "btnUse");
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "是否将主角神器换成法术属性");
    ui->PressOK();
    ASSERT_EQ(Sent(266).size(), 1u);
    EXPECT_EQ(Sent(266)[0]["operate"], 6);
    EXPECT_EQ(Sent(266)[0]["sqId"], 2);
    // The answer puts artifact 2 in use: the mark moves, the use button goes.
    main->Create(2);
    ReceiveMain(2);
    EXPECT_FALSE(Active(std::string(kMain) + "btnUse"));
    EXPECT_EQ(driver.Find(std::string(kMain) + "btnUsing")->WorldPosition().x,
              driver.Find(std::string(kMain) + "slots/btnShenQi1")->WorldPosition().x);
}

TEST_F(ArtifactPanelTest, TheUnlockTaskScreenStartsAbandonsAndActivates) {
    auto* task = Open<ShenQiTaskPanel>(PANEL_ID::ShenQiTaskPanel);
    ASSERT_NE(task, nullptr);
    task->Create(10003);
    // Ownership is checked first. Once the hero is owned, the running task of another hero is the
    // next obstacle, and its tip names that hero.
    Click(std::string(kTask) + "btnStart");
    EXPECT_EQ(LastTip(), "还未获得该伙伴");

    AddHero(3, 10003);
    ReceiveTask(10002, {{1, 1}});
    Click(std::string(kTask) + "btnStart");
    EXPECT_EQ(LastTip(), "英雄10002的神器任务正在进行，无法开始新的神器任务");

    // Task 2 needs 5. At 4 the screen offers giving up, at 5 it offers activation instead, and
    // starting is hidden because the task is already this hero's.
    ReceiveTask(10003, {{1, 10}, {2, 4}});
    EXPECT_TRUE(Active(std::string(kTask) + "btnFangQi"));
    EXPECT_FALSE(Active(std::string(kTask) + "btnJiHuo"));
    EXPECT_FALSE(Active(std::string(kTask) + "btnStart"));
    ReceiveTask(10003, {{1, 10}, {2, 5}});
    EXPECT_FALSE(Active(std::string(kTask) + "btnFangQi"));
    EXPECT_TRUE(Active(std::string(kTask) + "btnJiHuo"));

    // The fixture's activation cost is 30 shards: 29 is refused without a request and exactly 30
    // goes through.
    SetRole(150, 29, 800);
    Click(std::string(kTask) + "btnJiHuo");
    EXPECT_EQ(LastTip(), "神器碎片不足");
    EXPECT_TRUE(Sent(266).empty());
    SetRole(150, 30, 800);
    Click(std::string(kTask) + "btnJiHuo");
    ASSERT_EQ(Sent(266).size(), 1u);
    EXPECT_EQ(Sent(266)[0]["operate"], 2);
    EXPECT_EQ(Sent(266)[0]["heroTemplateId"], 10003);
    // Another hero's artifact message redraws nothing; the activation's answer switches to the
    // artifact screen.
    ReceiveShenQi({Vo(10001, {})});
    EXPECT_TRUE(IsOpen(PANEL_ID::ShenQiTaskPanel));
    // This record is what the screen waits for: the artifact of the hero it was created with. The
    // panel's closing is checked after a frame.
    ReceiveShenQi({Vo(10003, {})});
    Frame(1);
    EXPECT_FALSE(IsOpen(PANEL_ID::ShenQiTaskPanel));
    EXPECT_TRUE(ui->Asked(1029));
}

TEST_F(ArtifactPanelTest, OpeningATaskScreenDropsTheMainRolesTaskLeftAfterItsActivation) {
    ReceiveMain(1);
    // The main role has an artifact in use, so it counts as activated, yet its task is still in
    // the model. That leftover would stand in the way of another hero's task.
    ReceiveTask(80000001, {{1, 10}});
    auto* task = Open<ShenQiTaskPanel>(PANEL_ID::ShenQiTaskPanel);
    ASSERT_NE(task, nullptr);
    // Opening alone sends the request; Create has not been called and no button was pressed.
    ASSERT_EQ(Sent(266).size(), 1u);
    EXPECT_EQ(Sent(266)[0]["operate"], 5);
    EXPECT_EQ(Sent(266)[0]["heroTemplateId"], 80000001);
}

} // namespace

namespace {

TEST_F(ArtifactPanelTest, TheStartConfirmationClosesOnTheTasksMessageAndWorksAgainAfterARefusal) {
    AddHero(3, 10003);
    auto* confirm = Open<ShenQiConfirmPanel>(PANEL_ID::ShenQiConfirmPanel);
    ASSERT_NE(confirm, nullptr);
    confirm->Create(10003);
    const std::string ok = "UIRoot/Center/ShenQiConfirmPanel/Window/btnOK";
    Click(ok);
    // The button is disabled while the answer is pending. The refusal below enables it again, and
    // the panel stays open until a task message arrives.
    EXPECT_FALSE(BoxOn(ok));
    Receive(R"({"pd":1004,"a":0,"b":0,"c":"","d":266})");
    EXPECT_TRUE(BoxOn(ok));
    ReceiveTask(10003, {{1, 0}});
    Frame(1);
    EXPECT_FALSE(IsOpen(PANEL_ID::ShenQiConfirmPanel));
}

TEST_F(ArtifactPanelTest, TheHeroScreensReachTheListAndTheInformationPopupWithTheirRecords) {
    ReceiveShenQi({Vo(10001, {})});
    auto* list = Open<ShenQiListPanel>(PANEL_ID::ShenQiListPanel);
    ASSERT_NE(list, nullptr);
    // Opened again with the hero screen's record, the open list turns to the hero's artifact.
    ASSERT_EQ(ui->Create(PANEL_ID::ShenQiListPanel, ShenQiListArgs{10001}), list->gameObject());
    // Creating a panel that is already open returns the same object and hands it the new record.
    // Since 10001 is activated, the list passes on to the artifact screen.
    EXPECT_TRUE(ui->Asked(1029));
    auto* info = Open<ShenQiInfoPanel>(PANEL_ID::ShenQiInfoPanel);
    ASSERT_NE(info, nullptr);
    // Index 4 is artifact 10001: the fixture's constructor adds 1, 2, 3 and 80000001 before it.
    // Changing that order would put the text on another artifact.
    tables.staticShenQiPool->datapool[4].desc2 = "风";
    ASSERT_EQ(ui->Create(PANEL_ID::ShenQiInfoPanel, ShenQiInfoArgs{10001}), info->gameObject());
    EXPECT_EQ(info->txtTitle->text(), "神器10001");
    EXPECT_EQ(info->txtDesc2->text(), "(风)");
}

} // namespace

namespace {

// A reroll costs 100 shards whatever the component's level costs are. With 99 the refusal comes
// before the confirmation, so there is nothing to press.
TEST_F(ArtifactPanelTest, RerollAsksForItsShardsAndSendsThePosition) {
    AddLevels(1, 201, 10, 10);
    SetRole(150, 99, 800);
    ASSERT_NE(OpenHero(10), nullptr);
    Click(std::string(kHero) + "cells/cell2/btnFlesh");
    EXPECT_EQ(LastTip(), "神器碎片不足");
    EXPECT_TRUE(ui->confirms.empty());
    SetRole(150, 100, 800);
    Click(std::string(kHero) + "cells/cell2/btnFlesh");
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "是否消耗100神器碎片刷新该神器组件的属性？");
    ui->PressOK();
    ASSERT_EQ(Sent(266).size(), 1u);
    EXPECT_EQ(Sent(266)[0]["operate"], 4);
    // Cells are numbered from 0 and positions from 1, so cell2 sends 3.
    EXPECT_EQ(Sent(266)[0]["pos"], 3);
    EXPECT_EQ(Sent(266)[0]["sqId"], 10001);
    // The spending report is held back until the server answers, as it is for a level-up.
    EXPECT_EQ(ShenQiSpendReport::Waiting(), 1u);
}

TEST_F(ArtifactPanelTest, ABonusTierLightsOnlyWhenEnoughComponentsReachIt) {
    StaticShenQiShuXingVo& tier = tables.staticShenQiShuXingPool->datapool.emplace_back();
    tier.templateId = 10001;
    tier.pos = 1;
    // Each entry is a type and a level for one component, so two equal entries ask for two
    // components of type 35 at 40 or above.
    tier.needShuXing = {"35|40", "35|40"};
    tier.addShuXing.push_back({});
    tier.addShuXing.back().type = 6;
    tier.addShuXing.back().startValue = 2.5f;
    const plat::Color lit(88 / 255.f, 231 / 255.f, 204 / 255.f, 1), dim(176 / 255.f, 176 / 255.f, 176 / 255.f, 1);
    for (const auto& [second, colour] : {std::pair{39, dim}, std::pair{40, lit}}) {
        // The first component meets the tier in both rounds and the second decides: 39 leaves it
        // dim, 40 lights it. The two type 6 components at 90 are high enough but of the wrong
        // type, so they must not count.
        ReceiveShenQi({Vo(10001, {{35, 40}, {35, second}, {6, 90}, {6, 90}})});
        auto* p = Open<ShenQiShuXingPanel>(PANEL_ID::ShenQiShuXingPanel);
        ASSERT_NE(p, nullptr);
        p->CreateDesc(10001, 1, "sq_add1");
        const plat::UILabel* line = p->adds[0].Get();
        // The wording is the same whether the tier is reached or not; the colour carries the
        // difference.
        EXPECT_EQ(line->text(), "2个" + AITool::GetAttributeDesc(35) + "属性达到40级：" + AITool::GetAttributeDesc(6) + "+2.5 ");
        // Comparing red is enough to tell the two colours apart, 88 against 176.
        EXPECT_EQ(line->color().r, colour.r) << second;
        EXPECT_EQ(p->adds[1]->text(), "");
        ui->Destroy(PANEL_ID::ShenQiShuXingPanel);
        Frame(1);
    }
}

} // namespace
