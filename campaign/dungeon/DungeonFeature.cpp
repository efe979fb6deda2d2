/*
 * Connects the dungeon screens and models to the program in two separate phases. The component
 * phase makes the panel and bar classes known to the template registry; the data pool phase
 * supplies the model factories and routes packets to the models. Other phases pass through without
 * effect.
 */
#include "campaign/dungeon/EverydayFuBenBar.h"
#include "campaign/dungeon/EverydayFuBenPanel.h"
#include "campaign/dungeon/EverydayFubenDifficultBar.h"
#include "campaign/dungeon/FubenHuoDongModel.h"
#include "campaign/dungeon/FubenTeShuModel.h"
#include "campaign/dungeon/RiChangFuBenPanel.h"
#include "campaign/dungeon/RiChangPanel.h"
#include "campaign/dungeon/SpecialFuBenBar.h"
#include "campaign/dungeon/SpecialFuBenInfoPanel.h"
#include "campaign/dungeon/SpecialFuBenPanel.h"
#include "campaign/dungeon/SpecialFubenDifficultBar.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/ModelRoute.h"
#include "platform/templates/ComponentRegistry.h"

// The daily and special dungeons and the daily hub.
void RegisterDungeonFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        // A further panel or bar class of this feature needs its own line here to enter the
        // registry.
        registry.Register<EverydayFuBenPanel>();
        registry.Register<EverydayFuBenBar>();
        registry.Register<EverydayFubenDifficultBar>();
        registry.Register<SpecialFuBenPanel>();
        registry.Register<SpecialFuBenBar>();
        registry.Register<SpecialFubenDifficultBar>();
        registry.Register<SpecialFuBenInfoPanel>();
        registry.Register<RiChangPanel>();
        registry.Register<RiChangFuBenPanel>();
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        // The factories are only stored here; a model is built when its factory is called.
        pool.factories.fubenHuoDongModel = [] { return MakeOwnedService<FubenHuoDongModel>(); };
        pool.factories.fubenTeShuModel = [] { return MakeOwnedService<FubenTeShuModel>(); };
        // The route names the pool member, not a model object, so it can be set before the model
        // exists.
        pool.SetRoute(FubenHuoDongModel::kPd, ModelRoute(&DataPool::fubenHuoDongModel, &FubenHuoDongModel::Update));
        pool.SetRoute(FubenTeShuModel::kPd, ModelRoute(&DataPool::fubenTeShuModel, &FubenTeShuModel::Update));
        break;
    }
    }
}
