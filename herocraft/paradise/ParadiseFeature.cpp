/*
 * Hooks the paradise into the program in two phases: screens and the picker's query under
 * Components, the model factory and message route under DataPool. The phases share no local state;
 * the query looks up the model when it is called.
 */
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/ModelRoute.h"
#include "herocraft/HeroCraftHooks.h"
#include "herocraft/paradise/LeYuanBar.h"
#include "herocraft/paradise/LeYuanCell.h"
#include "herocraft/paradise/LeYuanHubCopy.h"
#include "herocraft/paradise/LeYuanModel.h"
#include "herocraft/paradise/LeYuanPanel.h"
#include "herocraft/paradise/LeYuanRulePanel.h"
#include "platform/templates/ComponentRegistry.h"

// The paradise, and the hero picker's read of it.
void RegisterParadiseFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<LeYuanPanel>();
        registry.Register<LeYuanRulePanel>();
        registry.Register<LeYuanBar>();
        registry.Register<LeYuanCell>();
        // Asks Current() on each call instead of capturing a model, so it can be set before one
        // exists and then answers false.
        HeroCraftHooks::hooks.inLeYuan = [](int32_t templateId) {
            const LeYuanModel* m = LeYuanModel::Current();
            return m && m->HasTemplate(templateId);
        };
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        pool.factories.leYuanModel = [] { return MakeOwnedService<LeYuanModel>(); };
        // RouteOf is evaluated before SetRoute stores the new route, so ModelRoute receives the
        // one registered until now.
        pool.SetRoute(LeYuanModel::kPd, ModelRoute(&DataPool::leYuanModel, &LeYuanModel::Update,
                                                   &CopyToHub, pool.RouteOf(LeYuanModel::kPd)));
        break;
    }
    }
}
