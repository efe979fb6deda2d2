#include "battle/BattleFeature.h"

#include "battle/BattleComponents.h"
#include "battle/RegisterBattle.h"
#include "core/FeatureRegistry.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterBattleFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::ModelsAndRoutes:
        RegisterBattleFeature();
        break;
    case FeaturePhase::Panels:
        RegisterBattleComponents(plat::ComponentRegistry::Global());
        break;
    case FeaturePhase::CrossFeature:
        break;
    }
}
