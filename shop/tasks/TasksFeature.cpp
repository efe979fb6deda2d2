/*
 * Registers the daily task views and their model, doing the work of the one phase it is called
 * with. Component types go into the global registry; the model's factory and message route go into
 * the feature data pool.
 */
#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/ModelRoute.h"
#include "core/Opcodes.h"
#include "platform/templates/ComponentRegistry.h"
#include "shop/tasks/EveryDayTaskHubCopy.h"
#include "shop/tasks/EveryDayTaskModel.h"
#include "shop/tasks/EverydayTaskBar.h"
#include "shop/tasks/EverydayTaskBox.h"
#include "shop/tasks/EverydayTaskPanel.h"

// The daily tasks.
void RegisterTasksFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<EverydayTaskPanel>();
        registry.Register<EverydayTaskBar>();
        registry.Register<EverydayTaskBox>();
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        // Stores a recipe only: the model is built when the factory is called.
        pool.factories.everyDayTaskModel = [] { return MakeOwnedService<EveryDayTaskModel>(); };
        pool.SetRoute(Opcodes::RESPONSE_EVERYDAYTASK, ModelRoute(&DataPool::everyDayTaskModel, &EveryDayTaskModel::Update, &CopyToHub));
        break;
    }
    }
}
