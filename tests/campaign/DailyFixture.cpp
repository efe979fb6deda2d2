/*
 * Sets up the scene the daily tests share: models made by the pool's factories, hooks answered
 * from fixture fields, static tables filled by hand and a connected session. The constructor does
 * all of this before a test body runs, so tests only change fields, add rows and push messages.
 * The push helpers build a complete message from defaults, let the test edit it and then deliver
 * it. What the buy dialog and the rank hook receive is kept in fields for the tests to read.
 */
#include "DailyFixture.h"

#include <nlohmann/json.hpp>

#include "campaign/dungeon/DailyHooks.h"
#include "campaign/dungeon/FubenHuoDongModel.h"
#include "campaign/dungeon/FubenTeShuModel.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticBossBattlePool.h"
#include "startup/config/StaticFuBenPool.h"
#include "startup/config/StaticGameLevelPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticSpecialFuBenPool.h"
#include "startup/config/StaticSystemOpenPool.h"
#include "support/HeroRecords.h"
#include "support/RegisterFeatures.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/args/BuyTimeArgs.h"

namespace {
void RegisterDailyScene() {
    RegisterHeroFeature(FeaturePhase::Components);
    testsupport::RegisterFeatures(ClientLayer::campaign());
    // The hub's template carries the task tab's view, which the shop layer defines.
    testsupport::RegisterComponents(ClientLayer::shop());
}
} // namespace

DailyTest::DailyTest()
    : PanelSceneTest({.registerFeature = &RegisterDailyScene, .openFrames = 2, .templatesAsAssets = true}) {
    // The base class must be constructed first, since the game and its pool are used from here on.
    DataPool& pool = *game().dataPool;
    pool.fubenHuoDongModel = pool.factories.fubenHuoDongModel();
    pool.fubenTeShuModel = pool.factories.fubenTeShuModel();
    pool.bossModel = pool.factories.bossModel();
    pool.bossHuoDongModel = pool.factories.bossHuoDongModel();
    pool.shuangMianBossHuoDongModel = pool.factories.shuangMianBossHuoDongModel();
    // The hooks capture the fixture and read its fields on each call, so a test can change idle or
    // rebirth at any moment without installing them again.
    pool.hooks.guajiLevel = [this] { return idle; };
    pool.hooks.zhuanshen = [this] { return rebirth; };
    // The shop's buy dialog, kept as what it is opened with.
    ArgsStub(ToInt(PANEL_ID::BuyTimePanel), false);
    testsupport::ArgsStubPanel::onArgs = [this](int panelId, const PanelArgs& args) {
        // The stub's callback is shared by stubbed panels, so openings of other panels are ignored
        // here.
        if (panelId != ToInt(PANEL_ID::BuyTimePanel)) return;
        const auto* a = args.As<BuyTimeArgs>("BuyTimePanel");
        // A failed assertion leaves only this lambda: buy then stays as it was, which is why tests
        // check it before calling it.
        ASSERT_TRUE(a);
        EXPECT_EQ(a->price, 50);
        buyMax = a->maxCount;
        buy = a->onBuy;
    };
    // Records each request for a ranking in call order and reports success to the caller.
    DailyHooks::hooks.sendRank = [this](int id, int type) {
        ranks.emplace_back(id, type);
        return true;
    };
    // The Add helpers append to these tables through their pointers, so they have to exist before
    // a test adds its first row.
    testsupport::MakeTables(tables.staticFuBenPool, tables.staticSpecialFuBenPool, tables.staticBossBattlePool,
                            tables.staticBossHuoDongPool, tables.staticHeroPool, tables.staticSystemOpenPool,
                            tables.staticGameLevelPool);
    ConnectSession();
}

DailyTest::~DailyTest() = default;

// Writes every key the model needs, because a message that lacks one is rejected whole. The stem
// "exp" gives expLevel 0, expTimes 3 and buyexpTimes 0.
void DailyTest::Push1079(int week, std::function<void(nlohmann::json&)> edit) {
    nlohmann::json m = {{"pd", FubenHuoDongModel::kPd}, {"week", week}};
    for (const char* stem : {"jinbi", "exp", "jiban", "zuanshi", "yaocai", "xuejingshi"}) {
        m[std::string(stem) + "Level"] = 0;
        m[std::string(stem) + "Times"] = 3;
        m["buy" + std::string(stem) + "Times"] = 0;
    }
    // Runs after the defaults, so an edit can override any key, the week included. An empty
    // function is skipped, as calling it would throw.
    if (edit) edit(m);
    Receive(m);
}

// Works like Push1079 for the three special dungeons, which have no weekday code.
void DailyTest::Push1088(std::function<void(nlohmann::json&)> edit) {
    nlohmann::json m = {{"pd", FubenTeShuModel::kPd}};
    for (const char* stem : {"jg", "wl", "sq"}) {
        m[std::string(stem) + "Level"] = 0;
        m[std::string(stem) + "Times"] = 3;
        m["buy" + std::string(stem) + "Times"] = 0;
    }
    if (edit) edit(m);
    Receive(m);
}

// The frame after the click lets the list and its rows rebuild before the test looks at them.
void DailyTest::Click(plat::GameObject* go) {
    testsupport::ClickListener(go);
    Frame();
}

void DailyTest::Now(int64_t ms) { game().dataPool->SetServerTime(ms); }

// Rows are appended without a check for duplicates. The map name depends on the type alone, so all
// levels of type 2 share "map2".
void DailyTest::AddFuBen(int type, int level, const std::string& drop) {
    StaticFuBenVo& r = tables.staticFuBenPool->datapool.emplace_back();
    r.fubenType = type;
    r.level = level;
    r.firstDrop = drop;
    r.mapName = "map" + std::to_string(type);
}

void DailyTest::AddTeShu(int type, int level, const std::string& drop, std::vector<int32_t> heroes) {
    StaticSpecialFubenVo& r = tables.staticSpecialFuBenPool->datapool.emplace_back();
    r.fubenType = type;
    r.level = level;
    r.firstDrop = drop;
    r.mapName = "ts" + std::to_string(type);
    r.heroIds = std::move(heroes);
}

// Both boss tables hold the same row type, so the flag only selects which one receives the row.
void DailyTest::AddBoss(bool event, int templateId, int level, int64_t hp, const std::string& rewardLow) {
    StaticBossBattlePool& pool = event ? *tables.staticBossHuoDongPool : *tables.staticBossBattlePool;
    StaticBossBattleVo& r = pool.datapool.emplace_back();
    r.templateId = templateId;
    r.level = level;
    r.hp = hp;
    r.rewardLow = rewardLow;
}

void DailyTest::AddHero(int templateId, const std::string& name) { testsupport::AddHeroRow(tables, templateId, name); }

FubenHuoDongModel& DailyTest::daily() { return *game().dataPool->fubenHuoDongModel; }
FubenTeShuModel& DailyTest::special() { return *game().dataPool->fubenTeShuModel; }
