/*
 * Builds the common ground for shop tests on the panel scene: the features are registered, the
 * three models come from the pool's factories, the price and hero tables start empty, and a
 * session is connected last. Tests then fill rows by hand, set the server time and the diamonds,
 * and send clicks through a helper that also runs a frame. The accessors dereference the pool's
 * pointers, so they rely on the constructor having filled them.
 */
#include "ShopFixture.h"

#include "campaign/dungeon/DailyHooks.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "hero/HeroFeature.h"
#include "herocraft/recruit/RecruitReads.h"
#include "hub/HubReads.h"
#include "platform/templates/ComponentRegistry.h"
#include "shop/activity/ActiveXueJingModel.h"
#include "startup/config/StaticBuyGoldPool.h"
#include "startup/config/StaticHeroPool.h"
#include "support/RegisterFeatures.h"

namespace {
void RegisterShopScene() {
    RegisterHeroFeature(FeaturePhase::Components);
    testsupport::RegisterFeatures(ClientLayer::shop());
}
} // namespace

ShopTest::ShopTest() : PanelSceneTest({.registerFeature = &RegisterShopScene, .openFrames = 2, .templatesAsAssets = true}) {
    DataPool& pool = *game().dataPool;
    pool.buyVo = pool.factories.buyVo();
    pool.rankModel = pool.factories.rankModel();
    pool.activeXueJingModel = pool.factories.activeXueJingModel();
    tables.staticBuyGoldPool = std::make_unique<StaticBuyGoldPool>();
    tables.staticHeroPool = std::make_unique<StaticHeroPool>();
    ConnectSession();
}

// Both are static and outlive the test, so a hook or reader set by one test would otherwise still
// be in place for the next.
ShopTest::~ShopTest() {
    ActiveXueJingModel::sendJiZiStart = {};
    HubReads::Get() = HubReads();
}

ActiveXueJingModel& ShopTest::windows() { return *game().dataPool->activeXueJingModel; }
BuyVo& ShopTest::buys() { return *game().dataPool->buyVo; }
RankModel& ShopTest::ranks() { return *game().dataPool->rankModel; }
void ShopTest::Now(int64_t ms) { game().dataPool->SetServerTime(ms); }
void ShopTest::Diamonds(int n) { game().dataPool->roleVo.rmb = n; }

void ShopTest::Click(plat::GameObject* go) {
    testsupport::ClickListener(go);
    Frame();
}

// Row i costs i * 10 diamonds and gives 10000 + i * 1000 gold, so row 3 is 30 for 13000. Numbering
// restarts at 1 on each call, so a second call adds rows with the same times.
void ShopTest::AddGoldRows(int n) {
    for (int i = 1; i <= n; ++i) {
        StaticBuyGoldVo& r = tables.staticBuyGoldPool->datapool.emplace_back();
        r.time = i;
        r.gold = 10000 + i * 1000;
        r.rmb = i * 10;
    }
}

void ShopTest::AddHero(int templateId) {
    StaticHeroVo& r = tables.staticHeroPool->datapool.emplace_back();
    r.templeteId = templateId;
    r.shortName = "hero" + std::to_string(templateId);
    r.icon = "icon" + std::to_string(templateId);
}

nlohmann::json ShopTest::Windows(const nlohmann::json& edit) {
    nlohmann::json m = {{"pd", Opcodes::RESPONSE_ACTIVEXUEJING}, {"startTime", 0}, {"endTime", 0}};
    for (char k = 'a'; k <= 'v'; ++k) m[std::string(1, k)] = 0;
    // Applied last, so a value in the edit replaces the default, and a key outside the defaults is
    // added.
    for (auto it = edit.begin(); it != edit.end(); ++it) m[it.key()] = it.value();
    return m;
}
