/*
 * Plugs refining into the program in two phases: one registers its components, the other sets up
 * the slot model and its message route. Other phases pass through without effect.
 */
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/ModelRoute.h"
#include "core/Opcodes.h"
#include "herocraft/refining/LianZhiHubCopy.h"
#include "herocraft/refining/LianZhiItem.h"
#include "herocraft/refining/LianZhiItemBar.h"
#include "herocraft/refining/LianZhiItemInfo.h"
#include "herocraft/refining/LianZhiModel.h"
#include "herocraft/refining/LianZhiPanel.h"
#include "herocraft/refining/PackageItem.h"
#include "platform/templates/ComponentRegistry.h"

// Timed refining with the main screen's floating tip.
void RegisterRefiningFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<LianZhiPanel>();
        registry.Register<LianZhiItem>();
        registry.Register<PackageItem>();
        registry.Register<LianZhiItemInfo>();
        registry.Register<LianZhiItemBar>();
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        // The pool is given a way to make the model, not a model made here.
        pool.factories.lianzhiModel = [] { return MakeOwnedService<LianZhiModel>(); };
        // RouteOf is evaluated before SetRoute runs, so the new route receives the one registered
        // earlier for the same opcode. CopyToHub is passed along to work on the model.
        pool.SetRoute(Opcodes::RESPONSE_LIANZHI, ModelRoute(&DataPool::lianzhiModel, &LianZhiModel::Update,
                                                    &CopyToHub, pool.RouteOf(Opcodes::RESPONSE_LIANZHI)));
        break;
    }
    }
}
