#include "hero/HeroFeature.h"

#include "core/FeatureRegistry.h"
#include "hero/HeroComponents.h"
#include "hero/RegisterHero.h"
#include "hero/wardrobe/RegisterWardrobe.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterHeroFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::ModelsAndRoutes:
        RegisterHero();
        break;
    case FeaturePhase::Panels:
        RegisterHeroComponents(plat::ComponentRegistry::Global());
        RegisterWardrobe(plat::ComponentRegistry::Global());
        break;
    case FeaturePhase::CrossFeature:
        break;
    }
}
