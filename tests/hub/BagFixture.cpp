/*
 * Prepares the scene for the bag tests: hub features and components registered, an empty item
 * table, a level 10 role and a connected session. Tests then add item rows and reach the bag model
 * through the accessor.
 */
#include "BagFixture.h"

#include "hub/bag/BagHooks.h"
#include "hub/bag/BuyPanel.h"
#include "hub/bag/PackageModel.h"
#include "core/FeatureRegistry.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticItemPool.h"
#include "ui/rewards/RewardHooks.h"
#include "support/RegisterFeatures.h"

BagTest::BagTest() : PanelSceneTest({.registerFeature = [] { testsupport::RegisterFeatures(ClientLayer::hub()); }}) {
    DataPool& pool = *game().dataPool;
    // The model comes from the registered factory, so the features must be registered before this
    // line; the base constructor receives that step as a callback.
    pool.packageModel = pool.factories.packageModel();
    pool.roleVo.level = 10;
    testsupport::RegisterComponents(ClientLayer::hub());
    // These are static and would otherwise carry a box over from an earlier test.
    BuyPanel::datiboxType = BuyPanel::datiboxNum = 0;
    ui->showTips = true;
    tables.staticItemPool = std::make_unique<StaticItemPool>();
    ConnectSession();
}

BagTest::~BagTest() = default;

PackageModel& BagTest::bag() { return *game().dataPool->packageModel; }

StaticItemVo& BagTest::AddItem(int32_t id, int32_t subType, bool canUse, int32_t useLevel) {
    StaticItemVo& row = tables.staticItemPool->datapool.emplace_back();
    row.recordId = id;
    row.subType = subType;
    row.canUse = canUse;
    row.useLevel = useLevel;
    row.name = "物品" + std::to_string(id);
    row.desc = "说明" + std::to_string(id);
    row.color = 3;
    return row;
}
