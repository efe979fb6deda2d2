#include "minigame/MiniGameFeature.h"

#include "core/FeatureRegistry.h"
#include "minigame/RegisterMiniGame.h"

void RegisterMiniGameFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::ModelsAndRoutes:
        RegisterMiniGame();
        break;
    case FeaturePhase::Panels:
        break;
    case FeaturePhase::CrossFeature:
        break;
    }
}
