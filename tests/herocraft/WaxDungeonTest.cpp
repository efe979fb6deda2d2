/*
 * Tests the wax dungeon from its model and request packet up to its screens: the tier list, the
 * level panel, the level cell and the task list. The FuBen helper composes the server message, and
 * unless a test overrides it the role stands at tier 2, level 3, which decides what is open,
 * locked or highlighted. Push delivers a message and runs a frame so that the screen can rebuild.
 * Clicks then lead either to a tip or to a request numbered 264, whose "operate" tells buying,
 * fighting, claiming and sweeping apart. List rows are replaced on a rebuild, so tests look them
 * up again.
 */
#include <gtest/gtest.h>

#include "WaxMuseumFixture.h"
#include "campaign/dungeon/FubenHuoDongModel.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "herocraft/waxmuseum/LaXiangFuBenBar.h"
#include "herocraft/waxmuseum/LaXiangFuBenDifficultBar.h"
#include "herocraft/waxmuseum/LaXiangFuBenDifficultPanel.h"
#include "herocraft/waxmuseum/LaXiangFuBenPacket.h"
#include "herocraft/waxmuseum/LaXiangFuBenPanel.h"
#include "herocraft/waxmuseum/LaXiangFuBenTaskBar.h"
#include "herocraft/waxmuseum/LaXiangFuBenTaskPanel.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "platform/runtime/BoxCollider.h"
#include "startup/config/StaticLaXiangFuBenPool.h"
#include "startup/config/StaticLaXiangRenWuPool.h"
#include "ui/panels/args/BuyTimeArgs.h"

namespace {

using nlohmann::json;
constexpr const char* kScreen = "UIRoot/Center/LaXiangFuBenPanel/Window/";

// Three tiers of six levels, six tasks (target 3 for 3 and 6, 2 for the rest), weekday 3.
class WaxDungeonTest : public WaxMuseumTest {
protected:
    WaxDungeonTest() {
        testsupport::MakeTables(tables.staticLaXiangFuBenPool);
        for (int t = 1; t <= 3; ++t)
            for (int l = 1; l <= 6; ++l) {
                StaticLaXiangFubenVo& r = tables.staticLaXiangFuBenPool->datapool.emplace_back();
                r.fubenType = t;
                r.level = l;
            }
        for (int id = 1; id <= 6; ++id) {
            StaticLaXiangRenWuVo& r = tables.staticLaXiangRenWuPool->datapool.emplace_back();
            r.id = id;
            r.maxNum = id % 3 == 0 ? 3 : 2;
            // The third field of the first drop is the amount the task row displays, so task 2
            // shows 200.
            r.drop = {"30|0|" + std::to_string(100 * id), "1|0|5"};
            r.desc = "任务" + std::to_string(id);
        }
        game().dataPool->fubenHuoDongModel = MakeOwnedService<FubenHuoDongModel>();
        // The weekday picks both the monster bonus text and the entry that a sweep looks for in
        // "weeks".
        game().dataPool->fubenHuoDongModel->week = 3;
        // Part of the local storage key under which the last fought level is remembered.
        game().dataPool->roleVo.roleId = "r9";
        // Static, so it outlives a test. Without the reset a tier left expanded by one test would
        // start expanded in the next, and -1 means none is.
        LaXiangFuBenPanel::NowType = -1;
        // The shop's buy dialog, kept as what it is opened with.
        ArgsStub(ToInt(PANEL_ID::BuyTimePanel), false);
        // The hook is static and captures this fixture, so it must not be called once the fixture
        // is gone. Building the next fixture replaces it.
        testsupport::ArgsStubPanel::onArgs = [this](int panelId, const PanelArgs& args) {
            if (panelId != ToInt(PANEL_ID::BuyTimePanel)) return;
            const auto* a = args.As<BuyTimeArgs>("BuyTimePanel");
            // On the wrong argument type the assertion leaves the lambda before the pointer is
            // used.
            ASSERT_TRUE(a);
            buys.push_back({a->price, a->maxCount});
            onBuyTime = a->onBuy;
        };
    }

    // The rows start a frame after the list made them.
    LaXiangFuBenPanel* OpenScreen() {
        auto* p = Open<LaXiangFuBenPanel>(PANEL_ID::LaXiangFuBenPanel);
        Step();
        return p;
    }
    // Use this in place of Receive when a screen is open: the extra frame gives rebuilt rows time
    // to start.
    void Push(const json& m) {
        Receive(m);
        Step();
    }
    std::vector<LaXiangFuBenBar*> Rows() {
        std::vector<LaXiangFuBenBar*> out;
        for (LaXiangFuBenBar* b : center->GetComponentsInChildren<LaXiangFuBenBar>())
            if (!b->gameObject()->IsDestroying()) out.push_back(b);
        return out;
    }
    // Null if the tier has no row. The pointer is good only until the list is rebuilt.
    LaXiangFuBenBar* Row(int tier) {
        for (LaXiangFuBenBar* b : Rows())
            if (b->fubenType == tier) return b;
        return nullptr;
    }
    // Expands a tier through its header and lets the list rebuild.
    LaXiangFuBenBar* Expand(int tier) {
        LaXiangFuBenBar* r = Row(tier);
        if (!r) return nullptr;
        // The header toggles: on a tier that is already expanded this click collapses it.
        testsupport::ClickListener(r->btnChallenge.Get());
        Step();
        Step();
        // Looked up again because the rebuild may have replaced the row that was clicked.
        return Row(tier);
    }

    // Price and largest count of each opening of the buy dialog. onBuyTime keeps the dialog's
    // callback, so a test can confirm a purchase without the real dialog.
    std::vector<std::pair<int, int>> buys;
    std::function<void(int)> onBuyTime;
};

TEST_F(WaxDungeonTest, ModelKeepsAbsentSweepListsAndSkipsAMessageMissingAScalar) {
    Receive(FuBen({{"weeks", {3, 5}}, {"levels", {6, 2}}, {"difficultys", {1, 2}}, {"tasks", {{{"taskId", 6}, {"times", 1}}}}}));
    // The three sweep lists are absent here and must survive, while the task list is emptied.
    Receive(FuBen({{"canAttackTime", 1}, {"exp8", 99}}));
    EXPECT_EQ(model().weeks, (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(model().levels, (std::vector<int32_t>{6, 2}));
    EXPECT_EQ(model().canAttackTime, 1);
    EXPECT_TRUE(model().tasks.empty()); // the task vanished: claimed
    EXPECT_EQ(model().GetTask(6), nullptr);
    // "exp8" alone neither sets the experience nor builds a feed list.
    EXPECT_EQ(model().eightExp, 0);
    EXPECT_TRUE(model().allItemVos.empty());
    json bad = FuBen({{"canAttackTime", 3}});
    // One missing scalar drops the whole message, so the attempts stay at 1 instead of becoming 3.
    bad.erase("buyTime");
    Receive(bad);
    Receive(FuBen({{"level", "4"}}));
    Receive(FuBen({{"weeks", {"3"}}}));
    // Cut to 32 bits this number would be 3 and the list would become {3}; the check for {3, 5}
    // below would notice.
    Receive(FuBen({{"weeks", {4294967299ULL}}})); // 2^32 + 3 once read as 3
    EXPECT_EQ(model().canAttackTime, 1);
    EXPECT_EQ(model().level, 3);
    EXPECT_EQ(model().weeks, (std::vector<int32_t>{3, 5}));
}

TEST_F(WaxDungeonTest, GetTaskReturnsTheFirstOfTwoEntries) {
    Receive(FuBen({{"tasks", {{{"taskId", 2}, {"times", 1}}, {{"taskId", 2}, {"times", 9}}}}}));
    ASSERT_NE(model().GetTask(2), nullptr);
    // The first entry wins, so 1 and not 9; an id that was never sent gives null.
    EXPECT_EQ(model().GetTask(2)->complateTimes, 1);
    EXPECT_EQ(model().GetTask(3), nullptr);
}

TEST_F(WaxDungeonTest, PacketSendsItsFourFieldsInOrder) {
    LaXiangFuBenPacket p(LaXiangFuBenPacket::OPERATE_CLAIM);
    p.taskId = 4;
    // The ordered JSON type keeps the order of insertion; the plain one sorts its keys and would
    // hide a wrong order.
    const nlohmann::ordered_json d = p.GetData();
    std::vector<std::string> keys;
    for (auto it = d.begin(); it != d.end(); ++it) keys.push_back(it.key());
    // Only the last four keys are compared, so fields that come before them do not matter here.
    EXPECT_EQ(std::vector<std::string>(keys.end() - 4, keys.end()), (std::vector<std::string>{"difficulty", "operate", "level", "taskId"}));
    EXPECT_EQ(d["pktId"], 264);
    EXPECT_EQ(d["taskId"], 4);
}

TEST_F(WaxDungeonTest, RowsStackDownFromTheTopAndLockedTiersStayShut) {
    Push(FuBen());
    ASSERT_TRUE(OpenScreen());
    EXPECT_EQ(Text(std::string(kScreen) + "add/imgAdd"), "怪物全攻+50%");
    EXPECT_EQ(Text(std::string(kScreen) + "time/txtTime"), "2/3");
    ASSERT_EQ(Rows().size(), 3u);
    LaXiangFuBenBar* open = Expand(1);
    ASSERT_TRUE(open);
    EXPECT_EQ(LaXiangFuBenPanel::NowType, 1);
    // Measured instead of fixed: an expanded row only has to be taller than the 180 of a locked
    // one, and the rows below must shift by exactly this height.
    const float h1 = float(open->ownWidget->height());
    EXPECT_GT(h1, 180);
    // The first row sits at 431. Each following row lies lower by the summed heights of those
    // above it, so expanding one tier moves all the later ones.
    EXPECT_FLOAT_EQ(open->gameObject()->localPosition().y, 431);
    EXPECT_FLOAT_EQ(Row(2)->gameObject()->localPosition().y, 431 - h1);
    EXPECT_FLOAT_EQ(Row(3)->gameObject()->localPosition().y, 431 - h1 - Row(2)->ownWidget->height());
    EXPECT_EQ(Row(1)->txtName->text(), "初级考验");
    EXPECT_EQ(Row(3)->txtDiaoLuo->text(), "1000-1600");
    // Tier 3 is above the open tier: 180 high, its tap a tip, the expansion kept.
    EXPECT_EQ(Row(3)->ownWidget->height(), 180);
    testsupport::ClickListener(Row(3)->btnChallenge.Get());
    EXPECT_EQ(ui->tips.back(), "难度未开启");
    EXPECT_EQ(LaXiangFuBenPanel::NowType, 1);
    // The expanded header collapses its tier.
    Expand(1);
    EXPECT_EQ(LaXiangFuBenPanel::NowType, -1);
}

TEST_F(WaxDungeonTest, CurrentTierHighlightsItsNextLevelAndEveryClearedTierTopsAtTheSixth) {
    Push(FuBen());
    ASSERT_TRUE(OpenScreen());
    LaXiangFuBenBar* two = Expand(2);
    ASSERT_TRUE(two);
    ASSERT_EQ(two->btnEftAtkObjs.size(), 6u);
    // Index 2 is level 3, the next one to fight. The two button sets are exact opposites, so each
    // level shows one of them and never both.
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(two->btnEftAtkObjs[size_t(k)]->activeSelf(), k == 2) << k;
        EXPECT_EQ(two->btnAtkObjs[size_t(k)]->activeSelf(), k != 2) << k;
    }
    // Tier 4 does not exist: it means all three are cleared. Tier 3 then highlights its sixth
    // level, whatever level the message still carries.
    Push(FuBen({{"difficulty", 4}}));
    LaXiangFuBenBar* three = Expand(3);
    ASSERT_TRUE(three);
    EXPECT_TRUE(three->btnEftAtkObjs[5]->activeSelf());
    EXPECT_FALSE(three->btnAtkObjs[5]->activeSelf());
    EXPECT_FALSE(three->btnEftAtkObjs[0]->activeSelf());
}

TEST_F(WaxDungeonTest, FightButtonsRefuseInOrderThenSendOnce) {
    struct Case {
        int attempts, level;
        const char* tip;
    };
    // Neither case has attempts left. Level 4 is also locked, and its tip is about the lock, so
    // the lock is checked before the attempts; level 2 is open and gets as far as the attempts.
    const Case cases[] = {{0, 4, "难度未开放"}, {0, 2, "挑战次数已用完"}};
    for (const Case& c : cases) {
        Push(FuBen({{"canAttackTime", c.attempts}}));
        if (!IsOpen(PANEL_ID::LaXiangFuBenPanel)) { ASSERT_TRUE(OpenScreen()); }
        // Expand would collapse the tier on the second round, so it is used only while the tier is
        // shut.
        LaXiangFuBenBar* two = LaXiangFuBenPanel::NowType == 2 ? Row(2) : Expand(2);
        ASSERT_TRUE(two);
        // Buttons are stored from index 0, levels count from 1.
        testsupport::ClickListener(two->btnAtkObjs[size_t(c.level - 1)].Get());
        EXPECT_EQ(ui->tips.back(), c.tip) << c.level;
    }
    Push(FuBen());
    LaXiangFuBenBar* two = Row(2);
    testsupport::ClickListener(two->btnAtkObjs[1].Get());
    testsupport::ClickListener(two->btnAtkObjs[1].Get()); // one request per row until the rebuild
    const auto sent = Sent(264);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["difficulty"], 2);
    EXPECT_EQ(sent[0]["operate"], 2);
    EXPECT_EQ(sent[0]["level"], 2);
    EXPECT_EQ(sent[0]["taskId"], 0);
    // Starting a fight also leaves its tier here, for code that runs after the request.
    EXPECT_EQ(game().dataPool->nowlaxiangfuben, 2);
    // The key joins the role id, a fixed word and the tier, and the value is the level, so each
    // role remembers one level per tier.
    EXPECT_EQ(localStorage::getItem("r9#laxiangnandu#2"), "2");
    EXPECT_EQ(game().dataPool->uiData->lastBattleLogString, "中级考验难度2");
    // The next build shows the remembered level.
    Step();
    Push(FuBen());
    EXPECT_EQ(Row(2)->txtNanDu->text(), "难度2");
}

TEST_F(WaxDungeonTest, SweepNeedsTheDayAndAttemptsThenAsksWithTheDaysLevel) {
    // The three lists run in parallel: entry 0 says weekday 1, level 6, tier 1. Today is weekday
    // 3, which is not listed.
    Push(FuBen({{"weeks", {1, 5}}, {"levels", {6, 2}}, {"difficultys", {1, 2}}}));
    ASSERT_TRUE(OpenScreen());
    Click(std::string(kScreen) + "btnSaoDang");
    EXPECT_EQ(ui->tips.back(), "当日没有可以扫荡的关卡");
    // The day listed but its level missing from the parallel lists: no sweep either.
    Push(FuBen({{"weeks", {1, 5, 3}}}));
    Click(std::string(kScreen) + "btnSaoDang");
    EXPECT_EQ(ui->tips.back(), "当日没有可以扫荡的关卡");
    // Weekday 3 now sits at index 0 and picks up the kept level 6 and tier 1. The only thing
    // missing is an attempt.
    Push(FuBen({{"weeks", {3, 5}}, {"canAttackTime", 0}}));
    Click(std::string(kScreen) + "btnSaoDang");
    EXPECT_EQ(ui->tips.back(), "挑战次数不足");
    EXPECT_TRUE(ui->confirms.empty());
    // The lists are left out and so kept; the single attempt is enough to bring up the question.
    Push(FuBen({{"canAttackTime", 1}}));
    Click(std::string(kScreen) + "btnSaoDang");
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "今日的考验为[ff3a3a]怪物全攻+50%[-]，您当前挑战最高难度为初级考验的难度6\n"
                                    "是否消耗所有次数扫荡[29bbff]初级考验难度6[-]并获得此关卡的奖励?");
    ui->PressOK();
    // The request follows the confirmation and not the click on the sweep button.
    ASSERT_EQ(Sent(264).size(), 1u);
    EXPECT_EQ(Sent(264)[0]["operate"], 4);
}

TEST_F(WaxDungeonTest, WeekdayModifiers) {
    const char* texts[] = {"", "怪物速度+50%", "怪物生命+50%", "怪物全攻+50%", "怪物技能伤害+50%", "怪物全防+50%", "怪物暴击+50%", "怪物抗暴+50%", ""};
    // 0 and 8 lie just outside the week and must give an empty text. The argument is 99
    // throughout, so the answer follows the weekday alone.
    for (int w = 0; w <= 8; ++w) {
        game().dataPool->fubenHuoDongModel->week = w;
        EXPECT_EQ(LaXiangFuBenPanel::GetDesc(99), texts[w]) << w;
    }
}

TEST_F(WaxDungeonTest, BuyingOffersWhatIsLeftAndSendsOneRequestPerAttempt) {
    // Three purchases are the limit, so nothing is left and the dialog does not open.
    Push(FuBen({{"buyTime", 3}}));
    ASSERT_TRUE(OpenScreen());
    Click(std::string(kScreen) + "time/btnjiahao");
    EXPECT_EQ(ui->tips.back(), "购买次数不足");
    EXPECT_TRUE(buys.empty());
    Push(FuBen({{"buyTime", 1}}));
    Click(std::string(kScreen) + "time/btnjiahao");
    ASSERT_EQ(buys.size(), 1u);
    // One of three purchases is used, so the dialog is opened with a maximum of 2, at a price of
    // 50.
    EXPECT_EQ(buys[0], (std::pair<int, int>{50, 2}));
    // Stands in for the user confirming a count of two, which must send two requests and not one
    // with a count.
    onBuyTime(2);
    const auto sent = Sent(264);
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& s : sent) EXPECT_EQ(s["operate"], 1);
}

TEST_F(WaxDungeonTest, LevelPanelMarksOpenLevelsAndFightsOncePerRedraw) {
    Push(FuBen());
    auto* p = Open<LaXiangFuBenDifficultPanel>(PANEL_ID::LaXiangFuBenDifficultPanel);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->fubenType, 1); // by id alone: tier 1, drawn at once
    ASSERT_EQ(p->groupNanDu.size(), 6u);
    // Tier 1 lies below the current tier 2, so all six of its levels are open and drawn white.
    for (const auto& s : p->groupNanDu) EXPECT_EQ(s->color(), plat::Color::White());
    p->Create(2);
    // In the current tier the levels up to 3, index 2, are open; index 3 is the first one drawn
    // black.
    EXPECT_EQ(p->groupNanDu[2]->color(), plat::Color::White());
    EXPECT_EQ(p->groupNanDu[3]->color(), plat::Color::Black());
    p->ClickBtn(p->groupNanDu[3]->gameObject());
    EXPECT_EQ(ui->tips.back(), "副本未开放");
    p->ClickBtn(p->groupNanDu[2]->gameObject());
    ASSERT_EQ(Sent(264).size(), 1u);
    EXPECT_EQ(Sent(264)[0]["level"], 3);
    EXPECT_EQ(Sent(264)[0]["difficulty"], 2);
    // After a fight request every level stops taking taps, not just the one chosen. The next
    // message redraws the panel and turns them on again.
    for (const auto& s : p->groupNanDu) EXPECT_FALSE(s->gameObject()->GetComponent<plat::BoxCollider>()->enabled());
    Push(FuBen());
    EXPECT_TRUE(p->groupNanDu[0]->gameObject()->GetComponent<plat::BoxCollider>()->enabled());
}

TEST_F(WaxDungeonTest, LevelCellWithOneLevelShowsOnePartAndChecksItsTier) {
    // The cell is put together by hand, so its two parts and their labels must be assigned before
    // Create uses them.
    plat::GameObject* go = runtime().Create("cell", center);
    auto* cell = go->AddComponent<LaXiangFuBenDifficultBar>();
    for (const char* name : {"bar0", "bar1"}) {
        // The fourth character of the name, '0' or '1', picks the field that receives the part
        // and, below, its label.
        plat::GameObject* b = runtime().Create(name, go);
        (name[3] == '0' ? cell->bar0 : cell->bar1) = b->AddComponent<plat::UITexture>();
        plat::GameObject* l = runtime().Create(std::string("txt") + name, go);
        (name[3] == '0' ? cell->txtNandu0 : cell->txtNandu1) = l->AddComponent<plat::UILabel>();
    }
    Push(FuBen());
    // The tier comes first and its levels follow. With a single level there is nothing for the
    // second part, so it is hidden.
    cell->Create(EventParam(std::vector<int>{2, 4}));
    EXPECT_TRUE(cell->bar0->gameObject()->activeSelf());
    EXPECT_FALSE(cell->bar1->gameObject()->activeSelf());
    EXPECT_EQ(cell->txtNandu0->text(), "难度4");
    EXPECT_EQ(cell->bar0->color(), plat::Color::Black());
    cell->ClickBtn(cell->bar0->gameObject());
    EXPECT_EQ(ui->tips.back(), "副本未开放");
    // The same level 4, but in tier 1, which is already cleared: the tier and not the level number
    // alone decides, and this time the fight goes out.
    cell->Create(EventParam(std::vector<int>{1, 4}));
    cell->ClickBtn(cell->bar0->gameObject());
    ASSERT_EQ(Sent(264).size(), 1u);
    EXPECT_EQ(Sent(264)[0]["level"], 4);
}

TEST_F(WaxDungeonTest, TasksListClaimableFirstAndCountClaimedAsDone) {
    // The targets are 2 for tasks 1, 2 and 5 and 3 for task 3, so 5 and 2 are finished while 3 and
    // 1 are not. Tasks 4 and 6 are not sent, which counts as claimed.
    Push(FuBen({{"tasks", {{{"taskId", 5}, {"times", 2}}, {{"taskId", 3}, {"times", 1}}, {{"taskId", 1}, {"times", 0}},
                              {{"taskId", 2}, {"times", 7}}}}}));
    const std::vector<const StaticLaXiangRenWuVo*> order = LaXiangFuBenTaskPanel::SortTask();
    std::vector<int> ids;
    for (const auto* r : order) ids.push_back(r->id);
    // Three groups, each in order of id: claimable 2 and 5, unfinished 1 and 3, claimed 4 and 6.
    EXPECT_EQ(ids, (std::vector<int>{2, 5, 1, 3, 4, 6}));
    EXPECT_EQ(tables.staticLaXiangRenWuPool->datapool.front().id, 1); // the table keeps its order
    ASSERT_TRUE(Open<LaXiangFuBenTaskPanel>(PANEL_ID::LaXiangFuBenTaskPanel));
    Step();
    const std::string p = "UIRoot/Center/LaXiangFuBenTaskPanel/Window/";
    // Task 3 has 1 of its 3. The other counter is full because task 6, absent from the message,
    // counts as claimed.
    EXPECT_EQ(Text(p + "counters/fuben/txtFuBenTime"), "1/3");
    EXPECT_EQ(Text(p + "counters/win/txtWinTime"), "3/3");
    // Keyed by task id, so the checks do not depend on the order in which the bars are found.
    std::map<int, LaXiangFuBenTaskBar*> bars;
    for (auto* b : center->GetComponentsInChildren<LaXiangFuBenTaskBar>()) bars[b->staticVo->id] = b;
    ASSERT_TRUE(bars.count(2) && bars.count(6));
    EXPECT_TRUE(bars[2]->btnGet->activeSelf());
    EXPECT_TRUE(bars[2]->imgPt->activeSelf());
    // An unfinished task shows neither the claim button nor the claimed mark; 2 and 6 cover the
    // two other states.
    EXPECT_FALSE(bars[1]->btnGet->activeSelf());
    EXPECT_FALSE(bars[1]->yilingqu->activeSelf());
    EXPECT_TRUE(bars[6]->yilingqu->activeSelf());
    EXPECT_EQ(bars[2]->dropNum->text(), "200");
    testsupport::ClickListener(bars[2]->btnGet.Get());
    ASSERT_EQ(Sent(264).size(), 1u);
    EXPECT_EQ(Sent(264)[0]["operate"], 3);
    EXPECT_EQ(Sent(264)[0]["taskId"], 2);
}

} // namespace
