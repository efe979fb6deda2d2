/*
 * Sets up the faith statues in two phases: Components registers the two screens, DataPool installs
 * the model factory and the route for the statue message. The route is composed by ModelRoute from
 * the model member, its Update and CopyToHub.
 */
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/ModelRoute.h"
#include "herocraft/statue/XinYangShenXiangHubCopy.h"
#include "herocraft/statue/XinYangShenXiangModel.h"
#include "herocraft/statue/XinYangShenXiangPanel.h"
#include "herocraft/statue/XinYangShenXiangYaoCaoPanel.h"
#include "platform/templates/ComponentRegistry.h"

// The faith statues.
void RegisterStatueFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<XinYangShenXiangPanel>();
        registry.Register<XinYangShenXiangYaoCaoPanel>();
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        pool.factories.xinYangShenXiangModel = [] { return MakeOwnedService<XinYangShenXiangModel>(); };
        // RouteOf is evaluated as an argument before SetRoute runs, so it yields the earlier
        // route, which is handed on to ModelRoute.
        pool.SetRoute(XinYangShenXiangModel::kPd, ModelRoute(&DataPool::xinYangShenXiangModel, &XinYangShenXiangModel::Update,
                                                             &CopyToHub, pool.RouteOf(XinYangShenXiangModel::kPd)));
        break;
    }
    }
}
