/*
 * Registers the three split panels with the global component registry in the Components phase. The
 * DataPool phase is accepted but does nothing, since no model or route is set up here.
 */
#include "core/FeatureRegistry.h"
#include "herocraft/split/ChaiJieConfirmPanel.h"
#include "herocraft/split/ChaiJiePanel.h"
#include "herocraft/split/ChaiJieResultPanel.h"
#include "platform/templates/ComponentRegistry.h"

// The rank split.
void RegisterSplitFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<ChaiJiePanel>();
        registry.Register<ChaiJieConfirmPanel>();
        registry.Register<ChaiJieResultPanel>();
        break;
    }
    case FeaturePhase::DataPool:
        break;
    }
}
