/*
 * Adds the role components to the global component registry when called with the Components phase.
 * The DataPool phase is accepted and does nothing.
 */
#include "core/FeatureRegistry.h"
#include "hub/role/CityDropMenuBar.h"
#include "hub/role/CityDropMenuPanel.h"
#include "hub/role/HeadIconBar.h"
#include "hub/role/HeadIconCell.h"
#include "hub/role/HeadSelectPanel.h"
#include "hub/role/RenamePanel.h"
#include "platform/templates/ComponentRegistry.h"

// The head picker, rename and the city menu.
void RegisterRoleFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        // Registering by type lets the registry know these components before a screen that uses
        // them is built.
        registry.Register<RenamePanel>();
        registry.Register<HeadSelectPanel>();
        registry.Register<HeadIconBar>();
        registry.Register<HeadIconCell>();
        registry.Register<CityDropMenuPanel>();
        registry.Register<CityDropMenuBar>();
        break;
    }
    case FeaturePhase::DataPool:
        break;
    }
}
