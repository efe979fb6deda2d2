/*
 * Builds the world for the collection tests on top of the growth fixture: screens registered once,
 * fresh skin and hall models in the data pool, and new tables for the helpers to fill. A test adds
 * its rows and heroes before opening a panel, which then reads them.
 */
#include "CollectionFixture.h"

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "startup/config/StaticHeroPool.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/growth/PiFuModel.h"
#include "platform/templates/ComponentRegistry.h"
#include "support/SceneSteps.h"
#include "startup/config/StaticChongZhiPool.h"
#include "startup/config/StaticEnemyInfoPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticHeroTuJianPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "startup/config/StaticTitlePool.h"
#include "support/RegisterFeatures.h"
#include "core/FeatureRegistry.h"

namespace {
void RegisterCollectionScreens() {
    testsupport::RegisterFeatures(ClientLayer::herocraft());
}
} // namespace

CollectionTest::CollectionTest() {
    testsupport::RegisterOnce(&RegisterCollectionScreens);
    DataPool& pool = *game().dataPool;
    pool.pifuModel = MakeOwnedService<PiFuModel>();
    pool.heroTuJianGuanModel = MakeOwnedService<HeroTuJianGuanModel>();
    testsupport::MakeTables(tables.staticPiFuPool, tables.staticHeroTuJianPool, tables.staticEnemyInfoPool,
                            tables.staticChongZhiPool, tables.staticTitlePool);
    // The member refers to the shared HubReads object, so this assignment resets the shared values
    // themselves.
    hub = HubReads();
}

// Resets the shared values again, so a reincarnation count set here does not reach the next test.
CollectionTest::~CollectionTest() { hub = HubReads(); }

PiFuModel& CollectionTest::pifu() { return *game().dataPool->pifuModel; }
HeroTuJianGuanModel& CollectionTest::halls() { return *game().dataPool->heroTuJianGuanModel; }

StaticPiFuVo& CollectionTest::AddSkin(int32_t heroId, int32_t pifuId, int price, bool canBuy, int32_t chongzhiId) {
    StaticPiFuVo& r = tables.staticPiFuPool->datapool.emplace_back();
    r.heroId = heroId;
    r.pifuId = pifuId;
    r.price = price;
    r.canBuy = canBuy;
    r.templateId = heroId;
    r.chongzhiId = chongzhiId;
    r.icon = "pf_" + std::to_string(heroId) + "_" + std::to_string(pifuId);
    r.name = "皮肤" + std::to_string(pifuId);
    return r;
}

// The list is taken by value because it is resized below. The returned row can still be adjusted
// by the test.
StaticHeroTuJianVo& CollectionTest::AddHall(int32_t id, std::vector<int32_t> heroIds, bool gaoJi) {
    StaticHeroTuJianVo& r = tables.staticHeroTuJianPool->datapool.emplace_back();
    r.id = id;
    // Short lists are padded with zeros, which keeps the six reads below in range: two ids leave
    // slots 3 to 6 at 0. Ids past the sixth are dropped.
    heroIds.resize(6);
    r.heroId1 = heroIds[0], r.heroId2 = heroIds[1], r.heroId3 = heroIds[2];
    r.heroId4 = heroIds[3], r.heroId5 = heroIds[4], r.heroId6 = heroIds[5];
    // Every slot gives 100 of attribute 1, so the sums on screen are easy to trace.
    for (auto* att : {&r.att1, &r.att2, &r.att3, &r.att4, &r.att5, &r.att6}) att->push_back({1, 100});
    // The steps add up: 5 with two heroes, 15 with four, 30 with six.
    r.fangda2 = 5, r.fangda4 = 10, r.fangda6 = 15;
    r.ifGaoJi = gaoJi;
    r.tujianname = "馆" + std::to_string(id);
    return r;
}

void CollectionTest::AddEnemies(int n) {
    for (int i = 0; i < n; ++i) {
        StaticEnemyInfoVo& e = tables.staticEnemyInfoPool->datapool.emplace_back();
        // Ids restart at 50001 on each call, so a second call in one test would repeat them.
        e.id = 50001 + i;
        e.name = "魔物" + std::to_string(i + 1);
        e.skillName = "技" + std::to_string(i + 1);
    }
}

StaticHeroVo& CollectionTest::AddCatalogueHero(int32_t id, int color, int zhongzu, int tjg) {
    StaticHeroVo& r = AddTemplate(id, color);
    r.color = color;
    r.zhongzu = zhongzu;
    r.tjg = tjg;
    return r;
}
