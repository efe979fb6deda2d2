/*
 * Plugs the synthesis hall in phase by phase: the panel class goes into the component registry,
 * and the data pool gets the model's factory and the route that feeds it. Any other phase does
 * nothing.
 */
#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "herocraft/synthesis/HeroHeChengModel.h"
#include "herocraft/synthesis/HeroHeChengPanel.h"
#include "platform/templates/ComponentRegistry.h"

// The synthesis hall.
void RegisterSynthesisFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<HeroHeChengPanel>();
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        pool.factories.heroHeChengModel = [] { return MakeOwnedService<HeroHeChengModel>(); };
        // The model is looked up per message, not captured, so the route follows whichever model
        // the pool holds and ignores messages while there is none.
        pool.SetRoute(Opcodes::RESPONSE_HERO_HECHENG, [](DataPool& p, const nlohmann::json& m) {
            if (p.heroHeChengModel) p.heroHeChengModel->Update(m);
        });
        break;
    }
    }
}
