/*
 * Drives the exploration screen as a player would: squad messages fill the model, the screen draws
 * one bar for each squad, and clicks lead to requests with opcode 262 that the tests inspect. The
 * heroes chosen for idle squads live in the shared UI data, not in the model, so they must be
 * cleaned when a hero is removed. Time is set by hand, through the server clock or by calling a
 * bar's FrameTime. Collecting all squads is a chain in which the close of each result sends the
 * next request.
 */
#include <gtest/gtest.h>

#include "ExpeditionFixture.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "expedition/exploration/TanSuoBar.h"
#include "expedition/exploration/TanSuoCell.h"
#include "expedition/exploration/TanSuoModel.h"
#include "expedition/exploration/TanSuoPanel.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "hub/HubReads.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticTanSuoPool.h"

namespace {

using nlohmann::json;

constexpr int64_t kStart = 1'700'000'000'000; // a whole second

class ExplorationScreenTest : public ExpeditionTest {
protected:
    ExplorationScreenTest() {
        DataPool& pool = *game().dataPool;
        pool.tansuoModel = pool.factories.tansuoModel();
        // The hub's values are one object for the whole program, so they are reset before each
        // test here and again in the destructor for the tests that follow.
        hub = HubReads();
        // Past the highest unlock level, 731, so all three squads are open unless a test lowers
        // it.
        hub.guajiLevel = 1000;
        tables.staticTanSuoPool = std::make_unique<StaticTanSuoPool>();
        tables.staticTanSuoPool->datapool.push_back(StaticTanSuoVo{});
        tables.staticTanSuoPool->datapool.back().exp = 0.5f;
        tables.staticTanSuoPool->datapool.back().gold = 2.0f;
        // The hero picker (1058) and the result panel (235) are stubs: these tests look only at
        // whether they open and close.
        StubPanel(1058);
        StubPanel(235);
        Now(kStart);
    }
    ~ExplorationScreenTest() override { hub = HubReads(); }

    static json Squad(int id, int64_t start, int zhanli, std::vector<int> heroes = {}) {
        return {{"a", id}, {"b", start}, {"c", zhanli}, {"d", heroes}};
    }
    void Squads(json als, std::string reward = "", int exp = 0, std::vector<int> heroes = {}) {
        Receive(json{{"pd", TanSuoModel::kPd}, {"als", std::move(als)}, {"reward", reward}, {"exp", exp}, {"heroIndexs", heroes}});
    }
    void Now(int64_t ms) { game().dataPool->SetServerTime(ms); }
    TanSuoPanel* OpenScreen() {
        TanSuoPanel* p = Open<TanSuoPanel>(PANEL_ID::TanSuoPanel);
        // When the panel or its first bar is missing, the whole log is added to the failure to
        // show why.
        if (!p || !p->Bar(1))
            for (const std::string& l : log.Lines()) ADD_FAILURE() << l;
        return p;
    }
    UIDataModel& uiData() { return *game().dataPool->uiData; }
    static bool Shown(const plat::Ref<plat::GameObject>& g) { return g.Get() && g->activeInHierarchy(); }
    static std::string Label(const plat::Ref<plat::UILabel>& l) { return l.Get() ? l->text() : "<none>"; }
    // Counts from the start of the test or from the last ClearRequests, so tests compare totals
    // and not single clicks.
    std::vector<json> Sent262() { return Sent(262); }

    // Initialized before the constructor body runs, which already writes through it.
    HubReads& hub = HubReads::Get();
};

TEST_F(ExplorationScreenTest, SquadsUnlockByProgressOrRebirth) {
    Squads(json::array({Squad(1, 0, 0), Squad(2, 0, 0), Squad(3, 0, 0)}));
    struct Case {
        int level, rebirth;
        bool two, three;
    };
    // One rebirth opens both squads even at level 50. The last case has to leave both locked,
    // because the screen opened after the loop reads the lock texts.
    for (const Case& c : {Case{399, 0, false, false}, {400, 0, true, false}, {731, 0, true, true}, {50, 1, true, true},
                          {0, 0, false, false}}) {
        hub.guajiLevel = c.level;
        hub.zhuanshen = c.rebirth;
        TanSuoPanel* p = OpenScreen();
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->Bar(1)->open) << "squad 1 is always open";
        EXPECT_EQ(p->Bar(2)->open, c.two) << c.level << "/" << c.rebirth;
        EXPECT_EQ(p->Bar(3)->open, c.three) << c.level << "/" << c.rebirth;
        EXPECT_EQ(Shown(p->Bar(2)->imgMask), !c.two);
        EXPECT_EQ(Shown(p->Bar(2)->groupInfo), c.two);
        // The screen is closed and time moved on, so that the next case gets a new one and not the
        // panel drawn for the old level.
        ui->Destroy(PANEL_ID::TanSuoPanel);
        AdvanceTime(1.0);
    }
    TanSuoPanel* p = OpenScreen();
    // The texts name the last stage to clear, one below the level needed, and agree with 200
    // stages to a chapter: 399 is 2-199 and 730 is 600 + 130, or 4-130.
    EXPECT_EQ(Label(p->Bar(2)->txtMask), "通关2-199解锁");
    EXPECT_EQ(Label(p->Bar(3)->txtMask), "通关4-130解锁");
    EXPECT_EQ(Label(p->Bar(1)->txtName), "捡垃圾A小队");
    p->Bar(2)->BtnClick(p->Bar(2)->imgMask.Get());
    EXPECT_EQ(LastTip(), "通关2-199解锁");
}

TEST_F(ExplorationScreenTest, ARunCountsDownLocksItsFirstMinuteAndStopsWhenReady) {
    Squads(json::array({Squad(1, kStart, 1000, {})}));
    TanSuoPanel* p = OpenScreen();
    TanSuoBar& bar = *p->Bar(1);
    EXPECT_EQ(Label(bar.txtZhanLi), "1000");

    // Early collection is locked for the first 60 seconds, so after 30 the button is there but
    // covered, with 30 left to wait.
    bar.FrameTime(kStart + 30000);
    EXPECT_TRUE(Shown(bar.btnGetNow));
    EXPECT_TRUE(Shown(bar.imgHui));
    EXPECT_EQ(Label(bar.txtHui), "30");
    EXPECT_FALSE(Shown(bar.btnStart));
    EXPECT_FALSE(Shown(bar.pt)) << "no dot while away";
    EXPECT_TRUE(Shown(bar.imgHuoDe));
    EXPECT_FALSE(Shown(bar.imgGaiLv));

    bar.FrameTime(kStart + 60000);
    EXPECT_FALSE(Shown(bar.imgHui)) << "the lock is gone after a minute";
    EXPECT_EQ(Label(bar.txtTime), "11:59:00");

    // The time left is rounded up, so 1 ms still reads as one second and 0:00:00 appears only when
    // the squad is ready.
    bar.FrameTime(kStart + 43'199'999);
    EXPECT_TRUE(Shown(bar.btnGetNow)) << "one millisecond short: early collect";
    EXPECT_FALSE(Shown(bar.btnGet));
    EXPECT_EQ(Label(bar.txtTime), "0:00:01");
    // 0.5 * 1000 * 719 / 60 = 5991.67, cut to a whole number. No bonus is set up in this fixture.
    EXPECT_EQ(Label(bar.txtExp), "5991") << "719 whole minutes: the running yield";
    EXPECT_TRUE(bar.ifFrame);

    bar.FrameTime(kStart + 43'200'000);
    EXPECT_EQ(Label(bar.txtTime), "0:00:00");
    EXPECT_TRUE(Shown(bar.btnGet));
    EXPECT_FALSE(Shown(bar.btnGetNow));
    EXPECT_EQ(Label(bar.txtExp), "6000");
    EXPECT_EQ(Label(bar.txtGold), "24000");
    EXPECT_TRUE(Shown(bar.pt));
    // With the run over nothing on the bar changes any more, so it leaves the frame updates until
    // something redraws it.
    EXPECT_FALSE(bar.ifFrame) << "a ready squad stops redrawing";
}

TEST_F(ExplorationScreenTest, HeroesArePickedAndTakenOutOfAnIdleSquad) {
    HeroVo& a = AddHero(11, 20001, 300);
    AddHero(12, 20002, 200);
    // Hero 12 is taken by squad 2, which leaves 11. The main role 101 is in the hero list too but
    // does not count as free, or the dot would stay on after the pick below.
    Squads(json::array({Squad(1, 0, 0), Squad(2, kStart, 500, {12})}));
    TanSuoPanel* p = OpenScreen();
    TanSuoBar& bar = *p->Bar(1);
    EXPECT_TRUE(Shown(bar.heroIcons[0]->pt)) << "a free hero and an empty slot";

    bar.BtnClick(bar.btnStart.Get());
    // A start without heroes is stopped on the client with a tip, and no request goes out.
    EXPECT_EQ(LastTip(), "请至少选择一个伙伴");
    EXPECT_TRUE(Sent262().empty());

    bar.heroIcons[2]->Click(nullptr);
    EXPECT_TRUE(IsOpen(PANEL_ID::NormalSelectHeroPanel));
    EXPECT_EQ(uiData().nowSelectNormalHeroPanel, 234);
    // The picker does not know the bar. It is the squad number left here that sends the picked
    // hero to squad 1.
    EXPECT_EQ(uiData().nowTanSuoGroup, 1);
    EventCenter::instance->CallEvent(GameEventTypeDefine::NormalSelectHero, &a);
    Step();
    EXPECT_TRUE(ui->closed.back() == 1058) << "the picker closes on the pick";
    // The third slot was touched, yet the hero lands in the first: the slots show the choice as a
    // list without gaps.
    EXPECT_EQ(bar.heroIcons[0]->heroVo, &a) << "slots fill in choice order";
    EXPECT_EQ(Label(bar.txtZhanLi), "300");
    // An idle squad shows what a full run would bring: 0.5 * 300 * 12 = 1800.
    EXPECT_EQ(Label(bar.txtExp), "1800");
    EXPECT_FALSE(Shown(bar.heroIcons[1]->pt)) << "hero 12 is away with squad 2: nobody is free";

    // Squad 2's slots do nothing while it is away.
    p->Bar(2)->heroIcons[0]->Click(nullptr);
    // Still 1 from the earlier click, so the slot of a squad that is away returned before writing
    // its own number.
    EXPECT_EQ(uiData().nowTanSuoGroup, 1);

    bar.BtnClick(bar.btnStart.Get());
    ASSERT_EQ(Sent262().size(), 1u);
    EXPECT_EQ(Sent262()[0]["id"], 1);
    EXPECT_EQ(Sent262()[0]["operate"], 1);
    EXPECT_EQ(Sent262()[0]["heroIndexs"], json({11}));
    // The button stays blocked once the request is sent, or a quick second touch would start the
    // squad twice.
    EXPECT_FALSE(bar.btnStart->GetComponent<plat::BoxCollider>()->enabled()) << "no second start while it goes";

    bar.heroIcons[0]->Click(nullptr);
    // The choice lists are indexed by squad id minus one, so [0] is squad 1.
    EXPECT_TRUE(uiData().tanSuoSelectHero[0].empty()) << "touching a filled slot takes the hero out";
    EXPECT_EQ(bar.heroIcons[0]->heroVo, nullptr);
}

TEST_F(ExplorationScreenTest, TheChoiceStartsFromTheSquadsAndLosesRemovedHeroes) {
    AddHero(11, 20001, 300);
    AddHero(12, 20002, 200);
    // 12 comes before 11 here although it was added later, which shows that the slots follow the
    // squad's order and not the hero list's.
    Squads(json::array({Squad(1, 0, 0, {12, 11})}));
    TanSuoPanel* p = OpenScreen();
    ASSERT_EQ(uiData().tanSuoSelectHero[0].size(), 2u) << "filled once from the squad's heroes";
    EXPECT_EQ(p->Bar(1)->heroIcons[0]->index, 12);

    auto& cells = game().dataPool->heroModel->cells;
    // The list holds 101, 11, 12, so position 1 is hero 11. It is removed before the event is
    // raised, so listeners already see the shorter list.
    cells.erase(cells.begin() + 1); // hero 11, index 11 stays in squad 1's list
    EventCenter::instance->CallEvent(Opcodes::RESPONSE_HERO_REMOVE, json{{"pd", Opcodes::RESPONSE_HERO_REMOVE}, {"indexs", {11}}});
    Step();
    ASSERT_EQ(uiData().tanSuoSelectHero[0].size(), 1u) << "the removed hero leaves its slot";
    EXPECT_EQ(uiData().tanSuoSelectHero[0][0]->index, 12);
    EXPECT_EQ(p->Bar(1)->heroIcons[0]->index, 12);
    EXPECT_EQ(p->Bar(1)->heroIcons[1]->heroVo, nullptr);

    // With the screen closed the removal message itself cleans the choice.
    ui->Destroy(PANEL_ID::TanSuoPanel);
    AdvanceTime(1.0);
    // Only 101 and 12 are left, so the same position is now hero 12.
    cells.erase(cells.begin() + 1); // hero 12
    Receive(json{{"pd", Opcodes::RESPONSE_HERO_REMOVE}, {"indexs", {12}}});
    EXPECT_TRUE(uiData().tanSuoSelectHero[0].empty());
}

TEST_F(ExplorationScreenTest, StartAllFillsOpenIdleSquadsByPowerAndAddressesThemById) {
    AddHero(11, 20001, 100);
    AddHero(12, 20002, 400);
    AddHero(13, 20003, 300);
    AddHero(14, 20004, 200);
    AddHero(15, 81000043, 900); // the experience hero never explores
    // The message lists squad 3 first, but the requests below go out by id. Taking a squad by its
    // place in the list would send the heroes to the wrong one.
    Squads(json::array({Squad(3, 0, 0), Squad(1, 0, 0), Squad(2, kStart, 10, {11})}));
    TanSuoPanel* p = OpenScreen();
    Click("UIRoot/Center/TanSuoPanel/btnYiJianTanSuo");
    const std::vector<json> sent = Sent262();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["id"], 1);
    // Sorted by power: 400, 300, 200. Hero 15 would lead with 900 but is left out. Squad 1 has six
    // places and takes all three, so nobody remains for squad 3.
    EXPECT_EQ(sent[0]["heroIndexs"], json({12, 13, 14})) << "hero 11 went with squad 2";
    EXPECT_EQ(sent[1]["id"], 3);
    EXPECT_EQ(sent[1]["operate"], 1);
    EXPECT_EQ(sent[1]["heroIndexs"], json::array()) << "sent even with nobody left";
    (void)p;

    // Squad 2 is not in this message and stays away from the first one, so all three are now out.
    Squads({Squad(1, kStart, 900, {12, 13, 14}), Squad(3, kStart, 0, {})});
    Click("UIRoot/Center/TanSuoPanel/btnYiJianTanSuo");
    EXPECT_EQ(LastTip(), "所有队伍都在探索中");
    Click("UIRoot/Center/TanSuoPanel/btnYiJianShouHuo");
    EXPECT_EQ(LastTip(), "当前无可收获队伍") << "nobody has been away a minute";
    // Still the two starts from before: neither refused click sent a request.
    EXPECT_EQ(Sent262().size(), 2u);
}

TEST_F(ExplorationScreenTest, CollectingOneOrAllOpensTheResultAndChains) {
    // The three squads cover the three states at kStart: two minutes away, so past the
    // first-minute lock but early; exactly twelve hours, so ready; and at home.
    Squads({Squad(1, kStart - 120000, 500, {}), Squad(2, kStart - 43'200'000, 600, {}), Squad(3, 0, 0)});
    TanSuoPanel* p = OpenScreen();
    TanSuoBar& one = *p->Bar(1);
    one.BtnClick(one.btnGetNow.Get());
    ASSERT_EQ(ui->confirms.back().text, "是否提前收获？");
    EXPECT_TRUE(Sent262().empty()) << "an early collection asks first";
    ui->PressOK();
    ASSERT_EQ(Sent262().size(), 1u);
    EXPECT_EQ(Sent262()[0]["id"], 1);
    EXPECT_EQ(Sent262()[0]["operate"], 2);
    EXPECT_TRUE(Shown(one.btnGetting));
    EXPECT_FALSE(one.ifFrame);
    // The start is noted when the request goes out, because the answer sets the squad's own start
    // to 0 and the result screen still needs it for the time away.
    EXPECT_EQ(game().dataPool->tansuoModel->lastTanSuoTime, kStart - 120000);
    session().ClearRequests();

    Squads(json::array({Squad(1, kStart - 120000, 500, {})}));
    EXPECT_FALSE(Shown(one.btnGetting)) << "the next message redraws the bar";

    // Collecting all takes the early squad 1 without the question that its own button asks, and
    // sends one request at a time.
    Click("UIRoot/Center/TanSuoPanel/btnYiJianShouHuo");
    ASSERT_EQ(Sent262().size(), 1u);
    EXPECT_EQ(Sent262()[0]["id"], 1);
    Squads(json::array({Squad(1, 0, 0, {})}), "1|0|100", 5, {});
    EXPECT_TRUE(IsOpen(PANEL_ID::TanSuoResultPanel));
    // The event is raised by hand with the panel's id, as the stub is not closed here. The chain
    // goes on only after the player has seen the result.
    EventCenter::instance->CallEvent(GameEventTypeDefine::PnClose, ToInt(PANEL_ID::TanSuoResultPanel));
    ASSERT_EQ(Sent262().size(), 2u) << "the next squad goes when the result closes";
    EXPECT_EQ(Sent262()[1]["id"], 2);
    EXPECT_EQ(game().dataPool->tansuoModel->lastTanSuoTime, kStart - 43'200'000);
    // Squad 2 comes home too, so when this result closes there is no squad left to collect and the
    // flag for a running chain is cleared.
    Squads(json::array({Squad(2, 0, 0, {})}), "1|0|100", 5, {});
    EventCenter::instance->CallEvent(GameEventTypeDefine::PnClose, ToInt(PANEL_ID::TanSuoResultPanel));
    EXPECT_EQ(Sent262().size(), 2u) << "nobody left: the chain ends";
    EXPECT_FALSE(p->blShouHuoing);
    EXPECT_TRUE(p->blShouHuoGrey);
    EXPECT_EQ(p->btnYiJianShouHuo->GetComponent<plat::UISprite>()->color(), plat::Color(0, 0, 0, 1)) << "greyed once nobody is left";
}

} // namespace
