/*
 * Registers the picker's three component types with the global component registry in the
 * Components phase. The DataPool phase is accepted but adds nothing, since the picker sets up no
 * player data here.
 */
#include "core/FeatureRegistry.h"
#include "herocraft/picker/NormalSelectHero.h"
#include "herocraft/picker/NormalSelectHeroBar.h"
#include "herocraft/picker/NormalSelectHeroPanel.h"
#include "platform/templates/ComponentRegistry.h"

// The shared hero picker.
void RegisterPickerFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<NormalSelectHero>();
        registry.Register<NormalSelectHeroBar>();
        registry.Register<NormalSelectHeroPanel>();
        break;
    }
    case FeaturePhase::DataPool:
        break;
    }
}
