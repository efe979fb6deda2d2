/*
 * Replays battle records of many types and compares, step by step, what happens once the fight is
 * over: which screen opens, which calls fill it, and which events, sounds and story views follow.
 * Most records have no rounds, so the whole routing runs inside the Replay call and leaves its
 * steps in the fixture's trace, which Steps then filters. Calls to screens that are only stubs
 * here arrive at the fillPanel hook and are kept in fills. The last test instead sends records
 * through the pool's queue and steps frames, and the test of the stored choice needs no fixture.
 */
#include "BattleFixture.h"

#include "core/FeatureRegistry.h"
#include "battle/BattleFeature.h"
#include "battle/replay/BattleLog.h"
#include "battle/replay/BattlePanel.h"
#include "battle/replay/BattleResultKey.h"
#include "battle/screens/BattleResultPanel.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/TipsPanel.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "startup/config/StaticGameLevelPool.h"
#include "startup/config/StaticGuanKaPool.h"
#include "ui/text/AITool.h"
#include "support/RegisterFeatures.h"

using namespace rec;

namespace {

// A stand-in screen for a feature that is not built here.
std::string Stub(const std::string& name) {
    // The name goes into the JSON as it is, so it must not hold quotes or backslashes.
    return R"({"format":1,"root":{"name":")" + name + R"(","components":[{"type":"UIPanel"},{"type":"BasePanel","useTween":false}]}})";
}

// Tests steer the routing by assigning level and zhuanshen, which the hooks read when called, or
// by replacing single hooks.
class BattleRoutingTest : public BattleFixture {
protected:
    BattleRoutingTest() {
        // The path is what a panel is looked up by; the second value merely names the root object,
        // which is why short names such as "KYNext" will do.
        for (auto [path, name] : {std::pair{"UI/PVPPanel/PVPResultPanel", "PVPResultPanel"},
                                  {"UI/XueZhanPanel/XueZhanResultPanel", "XueZhanResultPanel"},
                                  {"UI/ZhenYingZhanPanel/ZhenYingZhanResultPanel", "ZhenYingZhanResultPanel"},
                                  {"UI/MoNiZhanPanel/MoNiZhanResultPanel", "MoNiZhanResultPanel"},
                                  {"UI/WeiMianZhanPanel/WeiMianZhanProcessResultPanel", "WeiMianZhanProcessResultPanel"},
                                  {"UI/ZhanChangPanel/ZhanChangNextBattlePanel", "ZhanChangNextBattlePanel"},
                                  {"UI/ZhanChangPanel/ZhanChangBattleResultPanel", "ZhanChangBattleResultPanel"},
                                  {"UI/KuangYeZhanChangPanel/KuangYeZhanChangNextBattlePanel", "KYNext"},
                                  {"UI/KuangYeZhanChangPanel/KuangYeZhanChangBattleResultPanel", "KYResult"},
                                  {"UI/KuangYeZhanChangPanel/KuangYeZhanChangBattleResultPanel2", "KYResult2"},
                                  {"UI/JuQingPanel/JuQingGuoGuanView", "JuQingGuoGuanView"},
                                  {"UI/JuQingPanel/JuQingDialogPanel/JuQingDialogPanel", "JuQingDialogPanel"}})
            files[path] = Stub(name);
        // Stores the panel id, the call and the number of heroes handed over, as in "1137 ShowInfo
        // 2". The panel has to exist by the time it is filled.
        BattlePanel::resultHooks.fillPanel = [this](PANEL_ID id, plat::GameObject* panel, const std::string& call,
                                                    const BattleResultArgs& args) {
            fills.push_back(std::to_string(ToInt(id)) + " " + call + " " + std::to_string(args.role.size()));
            EXPECT_NE(panel, nullptr);
        };
        pool().SetServerTime(1797746400000); // 2026-12-20 14:00 (UTC+8)
        pool().hooks.guajiLevel = [this] { return level; };
        pool().hooks.zhuanshen = [this] { return zhuanshen; };
        // The open level is one above the idle level, 31 at the start.
        BattlePanel::resultHooks.openLevel = [this] { return level + 1; };
        tables.staticGameLevelPool = std::make_unique<StaticGameLevelPool>();
        tables.staticGuanKaPool = std::make_unique<StaticGuanKaPool>();
        StaticGameLevelVo row;
        // The row matches the fixture's level 30, and its name and chapter supply the "2-10" and
        // the map name in the failure tip. The text "null" in juqing stands for a level without a
        // story.
        row.id = 30;
        row.chapterId = 2;
        row.danci = 4;
        row.name = "第二章-2-10";
        row.juqing = "null";
        tables.staticGameLevelPool->datapool[30].push_back(row);
        EventCenter::instance->AddListener(GameEventTypeDefine::GameLevelMap_Start,
                                           CallBackFunctionWithObject::Keyed(this, 1, [this](const EventParam& p) {
                                               // The pointer form of the cast gives null for
                                               // another payload type instead of throwing, so an
                                               // odd payload shows up as -1 in the list.
                                               const int* t = std::any_cast<int>(&p);
                                               mapStart.push_back(t ? *t : -1);
                                           }));
    }

    DataPool& pool() { return *game().dataPool; }

    // A record that ends at once: no rounds, so the routing runs inside Replay.
    std::shared_ptr<BattleModel> Ended(int type, int winCamp, int operate, const std::string& drop = "1|0|5") {
        // The empty list is what makes the replay end at once. Camp 1 is the player's win for most
        // types; the boss types below show a win even for camp 2.
        json r = Record(type, {});
        r["c"] = winCamp;
        r["operate"] = operate;
        r["d"] = drop;
        // The tower's quest report takes its floor from this field, hence "无尽12" later on.
        r["b"] = 12;
        auto m = Parse(r);
        // Shares ownership, so the model outlives this call even when the caller ignores the
        // result; the next record takes its place.
        record = m;
        Replay(m);
        return m;
    }
    // The routing's steps, without the replay's own.
    std::vector<std::string> Steps() const {
        std::vector<std::string> out;
        for (const Step& s : trace)
            if (s.step != "WaitResuet" && s.step.rfind("ShowBattleRound", 0) != 0) out.push_back(s.step);
        return out;
    }
    // Just asks whether the panel is up; nothing is opened here.
    bool Open(PANEL_ID id) { return ui->GetPanelById(id) != nullptr; }

    int level = 30;
    int zhuanshen = 0;
    std::vector<std::string> fills;
    std::vector<int> mapStart;
    std::shared_ptr<BattleModel> record;
};

using V = std::vector<std::string>;
// Closes each type 1 case in the table, won or lost, with or without a screen.
const V kFuBenEnd = {"ShowNextLevelTitle", "GameLevelMap_Start"};

// Takes the first list by value, so the shared constants are not changed.
V Cat(V a, const V& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

// Every battle type ends on its own screen: which panel opens, the calls it gets in order, and
// whether the drop is stored for it. The campaign's two events come last.
TEST_F(BattleRoutingTest, EachBattleTypeOpensItsScreenWithItsCallsInOrder) {
    // The order differs on purpose between these three: a win tips its drop before the screen
    // opens, a loss tips it last, and the boss types call ShowInfo before Create.
    const V winFight = {"StoreDrop", "DropItem", "Open 2001", "Create 2001 win", "ShowInfo 2001"};
    const V lossFight = {"StoreDrop", "Open 2001", "Create 2001 loss", "ShowInfo 2001", "DropItem"};
    const V boss = {"StoreDrop", "Open 2001", "ShowInfo 2001", "Create 2001 win"};
    // win is the winning camp, 1 or 2, not a flag. inPanel says whether the full-screen battle is
    // running, which changes what a campaign boss shows.
    struct Case {
        int type, win, operate;
        bool inPanel;
        V steps;
    };
    // Type 1 with operate 1 is an idle wave and opens no screen; with operate 2 it is a boss. For
    // types 2 and 3, operate 2 puts UseHide exactly where DropItem stands otherwise. An empty list
    // means that the type routes nowhere.
    const std::vector<Case> cases = {
        {0, 1, 1, false, {}},
        {4, 1, 1, false, {}},
        {22, 1, 1, false, {}},
        {1, 1, 1, false, Cat({"StoreDrop", "DropItem"}, kFuBenEnd)},
        {1, 2, 1, false, kFuBenEnd},
        {1, 1, 2, true, Cat({"StoreDrop", "Open 1064"}, kFuBenEnd)},
        {1, 1, 2, false,
         Cat({"StoreDrop", "Open 2001", "UseHide", "Create 2001 win", "ShowInfo 2001", "Sound 33_VictoryAndSettlement"}, kFuBenEnd)},
        {1, 2, 2, false, Cat({"Open 2001", "Create 2001 loss", "ShowInfo 2001"}, kFuBenEnd)},
        {1, 2, 2, true, Cat({"Tip 挑战" + AITool::GetMapName(2) + "2-10失败！"}, kFuBenEnd)},
        {2, 1, 1, false, winFight},
        {2, 1, 2, false, {"StoreDrop", "UseHide", "Open 2001", "Create 2001 win", "ShowInfo 2001"}},
        {2, 2, 1, false, lossFight},
        {3, 2, 2, false, {"StoreDrop", "Open 2001", "Create 2001 loss", "ShowInfo 2001", "UseHide"}},
        {7, 1, 1, false, winFight},
        {9, 2, 1, false, lossFight},
        {10, 1, 1, false, winFight},
        {14, 2, 1, false, lossFight},
        {5, 2, 1, false, {"StoreDrop", "Open 1008", "ShowInfo 1008"}},
        {6, 2, 1, false, boss},
        {8, 2, 1, false, boss},
        {17, 2, 1, false, boss},
        {13, 2, 1, false, {"StoreDrop", "Open 2001", "ShowInfo 2001", "Create 2001 loss"}},
        {13, 1, 1, false, boss},
        {11, 1, 1, false, {"StoreDrop", "Open 1047", "Create 1047"}},
        {12, 2, 1, false, {"StoreDrop", "Open 1047", "Create 1047"}},
        {15, 2, 1, false, {"StoreDrop", "Open 1137", "ShowInfo 1137", "Create 1137"}},
        {16, 1, 1, false, {"Open 1143", "Create 1143"}},
        {18, 1, 1, false, {"StoreDrop", "Open 1171", "ShowInfo 1171", "Create 1171"}},
        {19, 2, 1, false, {"StoreDrop", "Open 1171", "ShowInfo 1171", "Create 1171"}},
        {20, 1, 1, false, {"Open 383", "Create 383"}},
        {21, 1, 1, false, {"Open 408", "Create 408"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " win " + std::to_string(c.win) + " operate " +
                     std::to_string(c.operate) + (c.inPanel ? " in 1003" : ""));
        trace.clear();
        pool().inFuBenBattle = c.inPanel;
        // A marker that only a real store can overwrite. The check below works out from the
        // expected steps whether the drop should have replaced it, so the trace and the pool must
        // agree.
        pool().tipData.param2 = "kept";
        auto m = Ended(c.type, c.win, c.operate);
        EXPECT_TRUE(m->end);
        EXPECT_EQ(Steps(), c.steps);
        const bool stored = std::find(c.steps.begin(), c.steps.end(), "StoreDrop") != c.steps.end();
        EXPECT_EQ(pool().tipData.param2, stored ? "1|0|5" : "kept");
        // Both ids are cleared because the boss won inside the full-screen panel opens 1064
        // instead of 2001. Otherwise a panel left open would carry over into the next case.
        ui->DestroyInt(2001);
        ui->DestroyInt(1064);
        Frame(kStep);
    }
}

// The fight lists handed on: the arena gets the attacker's heroes, the camp war the winner's.
// Idle waves are fought under whatever screen is up; their reward tips rise where they cross
// none of its texts, from the shared slots where nothing is in their way.
TEST_F(BattleRoutingTest, AnIdleWaveWinTipsItsRewardsClearOfTheScreensTexts) {
    // A screen's title where the first tip would rise.
    plat::GameObject* screen = runtime().Create("Screen", center);
    screen->AddComponent<plat::UIPanel>();
    auto* title = runtime().Create("title", screen)->AddComponent<plat::UILabel>();
    title->gameObject()->SetLocalPosition({0, 230, 0});
    title->SetDimensions(400, 30);
    title->SetText("排行榜开启");
    Ended(1, 1, 1, "1|0|7100#14|0|1065");
    Frame(kStep); // placed
    Frame(kStep); // started
    std::vector<std::string> texts;
    std::vector<plat::Rect> paths;
    // Tips are children of the center like any other panel, so they are picked out by component,
    // leaving out those hidden or on their way out.
    for (const auto& c : center->children())
        if (TipsPanel* tip = c->GetComponent<TipsPanel>(); tip && c->activeInHierarchy() && !c->IsDestroying()) {
            texts.push_back(tip->txtDesc->text());
            plat::Rect r = tip->spBg->WorldRect();
            // Stretches the tip's present rectangle over its whole climb. With a climb from 0 to
            // 100 and the tip now at 10, the bottom edge moves down by 10 and the height grows by
            // 100, so an overlap at any point of the way is found.
            r.y += tip->tp->from.y - c->localPosition().y;
            r.height += tip->tp->to.y - tip->tp->from.y;
            paths.push_back(r);
        }
    EXPECT_EQ(texts, (std::vector<std::string>{"获得金币+7100", "获得经验+1065"}));
    for (const plat::Rect& path : paths) EXPECT_FALSE(path.Overlaps(title->WorldRect()));
}

TEST_F(BattleRoutingTest, OtherScreensGetTheirHeroesAndTheRecord) {
    // The two sides have one and two heroes, so the number in fills tells which list was passed
    // on: 2 is the second side, the winner here.
    json r = Record(15, {}, {Hero(0, 10001, 100)}, {Hero(0, 10001, 100), Hero(1, 10002, 100)});
    r["c"] = 2;
    Replay(Parse(r));
    EXPECT_EQ(fills, (V{"1137 ShowInfo 2", "1137 Create 2"}));
    // Emptied so that the next comparison sees the type 5 call alone.
    fills.clear();
    Ended(5, 2, 1);
    EXPECT_EQ(fills, (V{"1008 ShowInfo 2"}));
}

// The battlefields pick between the next bout and the final screen from their models.
TEST_F(BattleRoutingTest, BattlefieldsChooseTheNextBoutOrTheResult) {
    bool next = true;
    int wins = 4;
    bool last = true;
    // These capture the locals by reference, so changing last between two replays is enough to
    // change the choice.
    BattlePanel::resultHooks.zhanChangCouldNextBattle = [&] { return next; };
    BattlePanel::resultHooks.kuangYeCouldNextBattle = [&] { return next; };
    BattlePanel::resultHooks.kuangYeNowWinNum = [&] { return wins; };
    BattlePanel::resultHooks.kuangYeLastWin = [&] { return last; };
    // A next bout stays possible throughout. Type 20 then opens 382 instead of the final 383; type
    // 21 opens 417 after a last win and 407 without one, instead of the 408 it shows in the table
    // of types.
    Ended(20, 1, 1);
    Ended(21, 1, 1);
    last = false;
    Ended(21, 1, 1);
    EXPECT_EQ(fills, (V{"382 Create 0", "417 Create 0", "407 Create 0"}));
}

// A campaign boss won outside the full-screen panel: the result screen, then the level's story
// views when it has them and the role has no rebirth; the suppressed screen is filled with skip
// set and closed again, while the sound and stories still follow.
TEST_F(BattleRoutingTest, CampaignBossWinOpensStoriesAndHonoursTheTickedBox) {
    // Each story view has its own source: the level's juqing text opens 3003, and the row whose
    // systemId equals the level opens 3004.
    tables.staticGameLevelPool->datapool[30][0].juqing = "1|2";
    StaticGuanKaJuQingVo story;
    story.systemId = 30;
    tables.staticGuanKaPool->datapool.push_back(story);
    const int64_t now = pool().GetServerTime();
    // The clock stands at 14:00 and the tick was made at 12:00, so the choice holds until 13:00 on
    // the following day and the win screen is suppressed.
    localStorage::setItem(BattleResultKey::Key(true, 1), std::to_string(now - 2 * 3600 * 1000));
    bool skipSeen = false;
    // Replaces the fixture's hook, so these entries have no hero count. Comparing addresses proves
    // that the views get the rows of the tables themselves and not copies.
    BattlePanel::resultHooks.fillPanel = [&](PANEL_ID id, plat::GameObject*, const std::string& call, const BattleResultArgs& a) {
        fills.push_back(std::to_string(ToInt(id)) + " " + call);
        if (id == PANEL_ID::JUQING_GUOGUAN) { EXPECT_EQ(a.level, &tables.staticGameLevelPool->datapool[30][0]); }
        if (id == PANEL_ID::JuQingDialogPanel) { EXPECT_EQ(a.story, &tables.staticGuanKaPool->datapool[0]); }
    };
    // skip has to be read while the panel is closing, as it cannot be looked up afterwards. Other
    // panels that close, or a reference that is already empty, leave skipSeen alone.
    EventCenter::instance->AddListener(GameEventTypeDefine::PnClose, CallBackFunctionWithObject::Keyed(this, 2, [&](const EventParam& p) {
                                           const auto* ref = std::any_cast<plat::ObjRef>(&p);
                                           auto* go = ref ? static_cast<plat::GameObject*>(ref->Get()) : nullptr;
                                           if (auto* r = go ? go->GetComponent<BattleResultPanel>() : nullptr) skipSeen = r->skip;
                                       }));
    Ended(1, 1, 2);
    Frame(kStep);
    EXPECT_EQ(Steps(), Cat({"StoreDrop", "Open 2001", "UseHide", "Create 2001 win", "ShowInfo 2001", "Destroy 2001",
                            "Sound 33_VictoryAndSettlement", "Open 3003", "Create 3003", "Open 3004", "CreateGuanKa 3004"},
                           kFuBenEnd));
    // The result screen is real here and does not pass through the hook, so only the two story
    // views appear.
    EXPECT_EQ(fills, (V{"3003 Create", "3004 CreateGuanKa"}));
    EXPECT_TRUE(skipSeen);
    EXPECT_FALSE(Open(PANEL_ID::BattleResultPanel));
    EXPECT_EQ(mapStart, (std::vector<int>{1}));

    // With a rebirth neither story opens; "show" leaves the screen up, without skip.
    zhuanshen = 1;
    trace.clear();
    fills.clear();
    // This value is not a time, so it counts as no choice and the screen stays.
    localStorage::setItem(BattleResultKey::Key(true, 1), "show");
    Ended(1, 1, 2);
    EXPECT_TRUE(fills.empty());
    ASSERT_TRUE(Open(PANEL_ID::BattleResultPanel));
    EXPECT_FALSE(ui->GetPanelById(PANEL_ID::BattleResultPanel)->GetComponent<BattleResultPanel>()->skip);
}

// Among the dungeon types an active loss key closes the screen only for the tower.
TEST_F(BattleRoutingTest, OnlyTheTowerHonoursAnActiveLossKey) {
    // One hour old and therefore active for both types, so the different outcome comes from the
    // battle type alone.
    const std::string recent = std::to_string(pool().GetServerTime() - 3600 * 1000);
    localStorage::setItem(BattleResultKey::Key(false, 2), recent);
    localStorage::setItem(BattleResultKey::Key(false, 3), recent);
    Ended(2, 2, 1);
    EXPECT_TRUE(Open(PANEL_ID::BattleResultPanel));
    ui->DestroyInt(2001);
    Frame(kStep);
    trace.clear();
    Ended(3, 2, 1);
    // The screen is opened and filled in full before it is destroyed, and the drop tip still
    // follows.
    EXPECT_EQ(Steps(), (V{"StoreDrop", "Open 2001", "Create 2001 loss", "ShowInfo 2001", "Destroy 2001", "DropItem"}));
}

// The day's choice: active until 13:00 (UTC+8) of the day after the tick's UTC day.
TEST(BattleResultKeyTest, AChoiceLastsUntilOneInTheAfternoon) {
    const int64_t h = 3600 * 1000;
    // 07:30 in UTC+8 is 23:30 UTC of the day before, so the following UTC day is the same local
    // day and the choice ends after 5.5 hours.
    const int64_t tick0730 = 1797723000000, end0730 = 1797742800000; // 2026-12-20 07:30 and 13:00 (UTC+8)
    // 09:00 in UTC+8 is 01:00 UTC of the same day, so this one lasts 28 hours, until 13:00 on the
    // next local day.
    const int64_t tick0900 = 1797728400000, end0900 = 1797829200000; // 2026-12-20 09:00, 12-21 13:00
    struct Case {
        std::string value;
        int64_t now;
        bool active;
    };
    // The end is exclusive: a second before it the choice still holds, at the exact time it does
    // not. The first case was ticked at 11:00, which already counts towards the next day's end.
    const std::vector<Case> cases = {
        {std::to_string(end0730 - 2 * h), end0730, true},
        {"show", end0730, false},
        {"", end0730, false},
        {std::to_string(end0730 - 72 * h), end0730, false},
        {std::to_string(tick0730), end0730 - 1000, true},
        {std::to_string(tick0730), end0730, false},
        {std::to_string(tick0900), end0730, true},
        {std::to_string(tick0900), end0900 - 1000, true},
        {std::to_string(tick0900), end0900, false},
        {"12ab", end0730, false},
    };
    testsupport::LogCapture log;
    for (const Case& c : cases) EXPECT_EQ(BattleResultKey::IsActive(c.value, c.now), c.active) << c.value << " at " << c.now;
    // A value that is neither a time nor "show" counts as inactive and is logged once.
    EXPECT_EQ(Lines(log, "12ab"), 1);
}

// The quest reports: campaign bosses, dungeons and arenas under the last battle name, the tower
// by its floor; idle waves and other modes report nothing.
TEST_F(BattleRoutingTest, TheReplayReportsItsQuestWhenItBegins) {
    std::vector<std::string> quests;
    // The callback is shared by the whole program and writes to a local list, so it is reset below
    // before that list goes away.
    BattleLog::onQuest = [&](const std::string& q, const std::string& s) { quests.push_back(q + " " + s); };
    pool().uiData->lastBattleLogString = "关卡";
    // Six replays, three reports: S marks a win and F a loss. The idle wave, type 10 and type 16
    // add nothing, and the tower's report uses its floor 12 in place of the stored name.
    Ended(1, 1, 2);
    Ended(1, 1, 1);
    Ended(2, 2, 1);
    Ended(3, 1, 1);
    Ended(10, 1, 1);
    Ended(16, 1, 1);
    BattleLog::onQuest = {};
    EXPECT_EQ(quests, (V{"关卡 S", "关卡 F", "无尽12 S"}));
}

// A record that arrives during a replay waits for that replay's result screen; closing the
// screen takes the full-screen panel away, and the waiting record opens a new one.
TEST_F(BattleRoutingTest, TheNextRecordOpensAfterTheResultScreenCloses) {
    GameMain::CurLoadLevelName = runtime().activeSceneName();
    testsupport::RegisterFeatures({{"battle", &RegisterBattleFeature}});
    // One real action keeps the first replay going over several frames; a record without rounds
    // would end at once and leave nothing for the second to wait for.
    const json act = Round({Act(1, 0, kNormal, {Change(2, 0, {1}, {1})})});
    // Uses the pool's own queue as server data would, not the fixture's Replay, because the order
    // in which records are taken is what is tested.
    pool().AddServerData(Record(10, {act}).dump());
    pool().AddServerData(Record(2, {act}).dump());
    Frame(kStep);
    ASSERT_TRUE(Open(PANEL_ID::BattlePanel2));
    const double t0 = Now();
    while (!Open(PANEL_ID::BattleResultPanel) && Now() - t0 < 5) Frame(kStep);
    ASSERT_TRUE(Open(PANEL_ID::BattleResultPanel));
    EXPECT_EQ(pool().battleModels.size(), 1u); // the second waits for the result
    // Closed at once by the player, inside a frame (its destruction closes another panel).
    ASSERT_TRUE(driver.Click("UIRoot/Center/BattleResultPanel/Mask")) << driver.lastError();
    Frame(kStep);
    EXPECT_FALSE(Open(PANEL_ID::BattleResultPanel));
    EXPECT_FALSE(Open(PANEL_ID::BattlePanel2));
    // The waiting record is not taken in the frame that closes the screen, so time is given for it
    // to open a battle panel of its own, which empties the queue.
    Run(1.1);
    ASSERT_TRUE(Open(PANEL_ID::BattlePanel2));
    EXPECT_TRUE(pool().battleModels.empty());
    // The name is static and would carry over into later tests.
    GameMain::CurLoadLevelName.clear();
}
