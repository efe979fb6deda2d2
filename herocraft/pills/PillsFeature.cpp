/*
 * Registers the pill row and the pill panel with the global component registry in the Components
 * phase; the DataPool phase is accepted but has nothing to add.
 */
#include "core/FeatureRegistry.h"
#include "herocraft/pills/HeroDanYaoBar.h"
#include "herocraft/pills/HeroDanYaoPanel.h"
#include "platform/templates/ComponentRegistry.h"

// The attribute pills.
void RegisterPillsFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<HeroDanYaoBar>();
        registry.Register<HeroDanYaoPanel>();
        break;
    }
    case FeaturePhase::DataPool:
        break;
    }
}
