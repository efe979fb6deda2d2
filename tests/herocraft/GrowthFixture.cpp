/*
 * Sets up the scene for the hero growth tests and supplies the rows, heroes, bag entries and halls
 * they work on. The helpers write straight into the static tables and the models, with no server
 * message in between. FakeLineUps answers the line-up questions from a map that the test edits.
 */
#include "GrowthFixture.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/UIDataModel.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/model/HeroModel.h"
#include "herocraft/HeroCraftHooks.h"
#include "hub/bag/PackageModel.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticExpPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticItemPool.h"
#include "support/HeroRecords.h"
#include "support/SceneSteps.h"
#include "support/RegisterFeatures.h"
#include "core/FeatureRegistry.h"

std::vector<int32_t> FakeLineUps::GetZhenRong(int sysId) const {
    // An unknown id gives an empty list, while -1 asks for all line-ups joined. The map is sorted,
    // so they follow by ascending id, and a hero standing in two of them appears twice.
    if (sysId != -1) {
        auto it = lineUps.find(sysId);
        return it == lineUps.end() ? std::vector<int32_t>{} : it->second;
    }
    std::vector<int32_t> all;
    for (const auto& [id, list] : lineUps) all.insert(all.end(), list.begin(), list.end());
    return all;
}

std::vector<int32_t> FakeLineUps::GetZhuXianHeros() const { return GetZhenRong(0); }

namespace {
void RegisterGrowth() {
    testsupport::RegisterFeatures(ClientLayer::hub());
    testsupport::RegisterComponents(ClientLayer::herocraft());
}
} // namespace

GrowthTest::GrowthTest() : PanelSceneTest({.registerFeature = &RegisterGrowth, .openFrames = 0}) {
    DataPool& pool = *game().dataPool;
    pool.packageModel = pool.factories.packageModel();
    pool.heroModel = MakeOwnedService<HeroModel>();
    pool.roleVo.level = 100;
    // The pointer leads to the fixture's own member, so a change a test makes to lineUps is seen
    // at the next query.
    HeroLineUps::current = &lineUps;
    testsupport::MakeTables(tables.staticItemPool, tables.staticHeroPool, tables.staticExpPool);
    ConnectSession();
}

GrowthTest::~GrowthTest() = default;

// A hall holds six heroes, so a seventh opens a second hall at slot 0. The model is made anew on
// each call, and an empty list leaves it without halls.
void GrowthTest::PlaceInHalls(const std::vector<int32_t>& heroIndexes) {
    auto& halls = game().dataPool->heroTuJianGuanModel = MakeOwnedService<HeroTuJianGuanModel>();
    for (size_t i = 0; i < heroIndexes.size(); ++i) {
        if (i % 6 == 0) halls->cells.push_back(std::make_shared<HeroTuJianVo>());
        halls->cells.back()->heroIndex[i % 6] = heroIndexes[i];
    }
}

HeroModel& GrowthTest::heroes() { return *game().dataPool->heroModel; }
PackageModel& GrowthTest::bag() { return *game().dataPool->packageModel; }

// An existing row is returned as it is, and colour and star are then ignored. AddHero asks for
// colour 3, so a test that wants another colour adds the template first.
StaticHeroVo& GrowthTest::AddTemplate(int32_t id, int color, int star) {
    for (auto& r : tables.staticHeroPool->datapool)
        if (r.templeteId == id) return r;
    StaticHeroVo& row = testsupport::AddHeroRow(tables, id, "英雄" + std::to_string(id));
    row.color = color;
    row.star = star;
    row.shortName = "英" + std::to_string(id % 1000);
    return row;
}

HeroVo& GrowthTest::AddHero(int32_t index, int32_t templateId, int star, int level) {
    AddTemplate(templateId, 3);
    auto h = std::make_shared<HeroVo>();
    h->index = index;
    h->templateId = templateId;
    h->star = star;
    h->level = level;
    // Follows the same rule as heroExp in AddExpRows: a hero at level 5 needs 500.
    h->nextExp = 100 * level;
    heroes().cells.push_back(h);
    return *h;
}

void GrowthTest::AddExpRows(int levels) {
    // Rows are appended without a check, so a second call would repeat the levels.
    for (int l = 1; l <= levels; ++l) {
        StaticExpVo& r = tables.staticExpPool->datapool.emplace_back();
        r.level = l;
        r.heroExp = 100 * l;
        r.exp1 = 10, r.exp2 = 20, r.exp3 = 30, r.exp4 = 40, r.exp5 = 50, r.exp6 = 60, r.exp7 = 70;
        r.expMid = 500;
    }
}

// The item row is made only once for an itemId; a later call with another value keeps the first.
// The entry returned is the one in the bag, so a test can watch its count.
std::shared_ptr<PackageVo> GrowthTest::AddExpItem(int32_t bagIndex, int32_t itemId, int32_t value, int32_t num) {
    bool have = false;
    for (const auto& r : tables.staticItemPool->datapool) have = have || r.recordId == itemId;
    if (!have) {
        StaticItemVo& row = tables.staticItemPool->datapool.emplace_back();
        row.recordId = itemId;
        row.itemValue = value;
        row.itemType = 14;
        row.name = "经验" + std::to_string(itemId);
    }
    auto e = std::make_shared<PackageVo>();
    e->index = bagIndex;
    e->recordId = itemId;
    e->num = num;
    bag().items.push_back(e);
    return e;
}
