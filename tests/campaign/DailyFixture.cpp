#include "DailyFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "campaign/RegisterCampaign.h"
#include "campaign/dungeon/DailyHooks.h"
#include "campaign/dungeon/FubenHuoDongModel.h"
#include "campaign/dungeon/FubenTeShuModel.h"
#include "campaign/dungeon/RegisterDungeons.h"
#include "core/AssetSource.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "hero/HeroComponents.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UIEventListener.h"
#include "startup/config/StaticBossBattlePool.h"
#include "startup/config/StaticFuBenPool.h"
#include "startup/config/StaticGameLevelPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticSpecialFuBenPool.h"
#include "startup/config/StaticSystemOpenPool.h"
#include "support/StartupGame.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UiRegistration.h"

DailyTest::DailyTest()
    : cache(plat::FolderTemplateSource(std::filesystem::path(CLIENT_SOURCE_DIR) / "res")),
      driver(runtime(), [this] { Frame(); }) {
    plat::RegisterPlatformComponents();
    RegisterUiComponents();
    static const bool registered = [] {
        plat::ComponentRegistry::Global().Register<DailySceneManager>();
        RegisterHeroComponents(plat::ComponentRegistry::Global());
        RegisterCampaignFeature(plat::ComponentRegistry::Global());
        RegisterDungeons();
        return true;
    }();
    (void)registered;
    DataPool& pool = *game().dataPool;
    for (const auto& reg : DataPool::featureRegistrations) reg(pool);
    pool.fubenHuoDongModel = pool.factories.fubenHuoDongModel();
    pool.fubenTeShuModel = pool.factories.fubenTeShuModel();
    pool.bossModel = pool.factories.bossModel();
    pool.bossHuoDongModel = pool.factories.bossHuoDongModel();
    pool.shuangMianBossHuoDongModel = pool.factories.shuangMianBossHuoDongModel();
    pool.hooks.guajiLevel = [this] { return idle; };
    pool.hooks.zhuanshen = [this] { return rebirth; };
    DailyHooks::hooks = {};
    DailyHooks::hooks.openBuyTime = [this](int price, int maxCount, std::function<void(int)> onBuy) {
        EXPECT_EQ(price, 50);
        buyMax = maxCount;
        buy = std::move(onBuy);
        return true;
    };
    DailyHooks::hooks.sendRank = [this](int id, int type) {
        ranks.emplace_back(id, type);
        return true;
    };
    PanelLoader::SetCache(&cache);
    testsupport::ResetLoader(&folders());
    AssetSource::Install({{}, [this](const std::string& path) { return cache.Load(path); }});
    UIManager::hooks = {};
    runtime().input().SetScreenSize(720, 1280);
    driver.EnsureCamera();
    plat::GameObject* root = runtime().Create("UIRoot");
    plat::GameObject* center = runtime().Create("Center", root);
    ui = root->AddComponent<DailySceneManager>();
    ui->center = center;
    tables.staticFuBenPool = std::make_unique<StaticFuBenPool>();
    tables.staticSpecialFuBenPool = std::make_unique<StaticSpecialFuBenPool>();
    tables.staticBossBattlePool = std::make_unique<StaticBossBattlePool>();
    tables.staticBossHuoDongPool = std::make_unique<StaticBossBattlePool>();
    tables.staticHeroPool = std::make_unique<StaticHeroPool>();
    tables.staticSystemOpenPool = std::make_unique<StaticSystemOpenPool>();
    tables.staticGameLevelPool = std::make_unique<StaticGameLevelPool>();
    Connect();
    session().AcceptOpen();
    Frame();
    session().ClearRequests();
}

DailyTest::~DailyTest() {
    DailyHooks::hooks = {};
    AssetSource::Install({});
    PanelLoader::SetCache(nullptr);
    testsupport::ResetLoader(nullptr);
    UIManager::hooks = {};
}

void DailyTest::Receive(const nlohmann::json& msg) {
    game().dataPool->AddServerData(msg.dump());
    Frame();
}

void DailyTest::Push1079(int week, std::function<void(nlohmann::json&)> edit) {
    nlohmann::json m = {{"pd", 1079}, {"week", week}};
    for (const char* stem : {"jinbi", "exp", "jiban", "zuanshi", "yaocai", "xuejingshi"}) {
        m[std::string(stem) + "Level"] = 0;
        m[std::string(stem) + "Times"] = 3;
        m["buy" + std::string(stem) + "Times"] = 0;
    }
    if (edit) edit(m);
    Receive(m);
}

void DailyTest::Push1088(std::function<void(nlohmann::json&)> edit) {
    nlohmann::json m = {{"pd", 1088}};
    for (const char* stem : {"jg", "wl", "sq"}) {
        m[std::string(stem) + "Level"] = 0;
        m[std::string(stem) + "Times"] = 3;
        m["buy" + std::string(stem) + "Times"] = 0;
    }
    if (edit) edit(m);
    Receive(m);
}

std::vector<nlohmann::json> DailyTest::Sent(int pktId) const {
    std::vector<nlohmann::json> out;
    for (const auto& r : const_cast<DailyTest*>(this)->session().RequestJson())
        if (r.value("pktId", 0) == pktId) out.push_back(r);
    return out;
}

void DailyTest::Click(plat::GameObject* go) {
    ASSERT_NE(go, nullptr);
    auto* l = plat::UIEventListener::Get(go);
    ASSERT_TRUE(l->onClick);
    l->onClick(go);
    Frame();
}

std::vector<int> DailyTest::OpenIds() const {
    std::vector<int> ids;
    for (const auto& ref : ui->goList)
        if (ref) ids.push_back(ref->GetComponent<BasePanel>()->intPanelId);
    return ids;
}

void DailyTest::Now(int64_t ms) { game().dataPool->SetServerTime(ms); }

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

void DailyTest::AddBoss(bool event, int templateId, int level, int64_t hp, const std::string& rewardLow) {
    StaticBossBattlePool& pool = event ? *tables.staticBossHuoDongPool : *tables.staticBossBattlePool;
    StaticBossBattleVo& r = pool.datapool.emplace_back();
    r.templateId = templateId;
    r.level = level;
    r.hp = hp;
    r.rewardLow = rewardLow;
}

void DailyTest::AddHero(int templateId, const std::string& name) {
    StaticHeroVo& h = tables.staticHeroPool->datapool.emplace_back();
    h.templeteId = templateId;
    h.heroName = name;
}

FubenHuoDongModel& DailyTest::daily() { return *game().dataPool->fubenHuoDongModel; }
FubenTeShuModel& DailyTest::special() { return *game().dataPool->fubenTeShuModel; }
