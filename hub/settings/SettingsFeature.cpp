/*
 * Registers three component classes with the global component registry during the Components
 * phase, so that they can be created by type; the DataPool phase does nothing, as this feature
 * adds no model or route.
 */
#include "core/FeatureRegistry.h"
#include "hub/settings/MusicSelectBar.h"
#include "hub/settings/MusicSelectPanel.h"
#include "hub/settings/SetPanel.h"
#include "platform/templates/ComponentRegistry.h"

// The settings panel and its music choice.
void RegisterSettingsFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<SetPanel>();
        registry.Register<MusicSelectPanel>();
        registry.Register<MusicSelectBar>();
        break;
    }
    case FeaturePhase::DataPool:
        break;
    }
}
