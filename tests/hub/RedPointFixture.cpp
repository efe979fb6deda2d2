/*
 * Sets up the models, static tables and shared hub state that the red-dot tests read, and offers
 * helpers to fill them. Heroes, equipment and table rows are pushed straight into their
 * containers, while bag items go through the package model's message. State that outlives a test
 * is reset or handed back around each one.
 */
#include "RedPointFixture.h"

#include <nlohmann/json.hpp>

#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "equip/model/EquipModel.h"
#include "hub/bag/PackageModel.h"
#include "hub/reddot/RedPointManager.h"
#include "hub/reddot/RedPointTool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticItemPool.h"
#include "startup/config/StaticShopPool.h"
#include "startup/config/StaticEquipStrengPool.h"
#include "startup/config/StaticHeroDanYaoPool.h"
#include "startup/config/StaticSkillCostPool.h"
#include "startup/config/StaticSkillPool.h"
#include "startup/config/StaticXinYangShenXiangPool.h"
#include "startup/config/StaticZhuanSheng6Pool.h"
#include "ui/text/EquipVo.h"
#include "support/RegisterFeatures.h"

RedPointTest::RedPointTest() : PanelSceneTest({.registerFeature = [] { testsupport::RegisterFeatures(ClientLayer::hub()); }, .sceneRoot = false}) {
    DataPool& p = pool();
    p.heroModel = MakeOwnedService<HeroModel>();
    p.equipModel = MakeOwnedService<EquipModel>();
    p.packageModel = MakeOwnedService<PackageModel>();
    // The tables start out empty of test rows, so a test adds those its predicate looks up.
    testsupport::MakeTables(tables.staticItemPool, tables.staticHeroPool, tables.staticEquipPool,
                            tables.staticEquipStrengPool, tables.staticHeroDanYaoPool, tables.staticSkillPool,
                            tables.staticSkillCostPool, tables.staticZhuanSheng6Pool,
                            tables.staticXinYangShenXiangPool, tables.staticShopPool);
    hub = HubReads();
    savedLineUps = HeroLineUps::current;
    // `lineUps` belongs to this fixture, so the destructor must put the saved pointer back or
    // `current` would dangle.
    HeroLineUps::current = &lineUps;
    // Each test has a bus of its own, so each starts as a fresh run would.
    *RedPointManager::Instance() = RedPointManager();
    p.roleVo.level = 60;
    p.roleVo.gold = 0;
}

RedPointTest::~RedPointTest() {
    hub = HubReads();
    HeroLineUps::current = savedLineUps;
}

// The hero with index 1 becomes the main role. The returned reference stays valid while the
// model's cells hold the hero.
HeroVo& RedPointTest::AddHero(int32_t index, int32_t templateId, int32_t star) {
    auto h = std::make_shared<HeroVo>();
    h->index = index;
    h->templateId = templateId;
    h->star = star;
    h->isMainRole = index == 1;
    heroes().cells.push_back(h);
    heroes().updateNoShangZhen = true;
    return *h;
}

void RedPointTest::AddHeroRow(int32_t templateId, int32_t color) {
    StaticHeroVo row;
    row.templeteId = templateId;
    row.color = color;
    tables.staticHeroPool->datapool.push_back(row);
}

// Makes sure the item has a table row before the message arrives; an existing row is kept, so a
// test can push a more detailed one first.
void RedPointTest::AddItem(int32_t templateId, int32_t num) {
    auto& bag = *pool().packageModel;
    if (!tables.staticItemPool->GetStaticDataVo(templateId)) {
        StaticItemVo row;
        row.recordId = templateId;
        tables.staticItemPool->datapool.push_back(row);
    }
    // The entry's index is the bag's size plus one: 1 in an empty bag, 2 after one item.
    nlohmann::json entry = {{"a", int(bag.items.size()) + 1}, {"b", templateId}, {"c", num}};
    nlohmann::json msg = {{"pd", Opcodes::RESPONSE_PACKAGE}, {"a", nlohmann::json::array({entry})}};
    bag.Update(msg);
}

void RedPointTest::AddEquipRow(int32_t id, int32_t wareType, int32_t warePos) {
    StaticEquipVo row;
    row.id = id;
    row.wareType = wareType;
    row.warePos = warePos;
    tables.staticEquipPool->datapool.push_back(row);
}

// Adds the piece without a message. The model and the caller share it, so later changes through
// the returned pointer show in the bag.
std::shared_ptr<EquipVo> RedPointTest::BagPiece(int32_t index, int32_t templateId) {
    auto e = std::make_shared<EquipVo>();
    e->index = index;
    e->equipTemlateId = templateId;
    pool().equipModel->items.push_back(e);
    return e;
}

void RedPointTest::SetNow(int64_t ms) { pool().SetServerTime(ms); }
