/*
 * Registers the bond screens, their cell and the page curl with the global component registry in
 * the Components phase, and does nothing in the DataPool phase.
 */
#include "core/FeatureRegistry.h"
#include "herocraft/bond/HeroJiBanJuQingPanel.h"
#include "herocraft/bond/HeroJiBanPanel.h"
#include "herocraft/bond/HeroJuQingPanel.h"
#include "herocraft/bond/HeroTiQuJiBanPanel.h"
#include "herocraft/bond/JiBanCell.h"
#include "herocraft/bond/PageCurl.h"
#include "platform/templates/ComponentRegistry.h"

// Bonds, their stories, the story book and bond extraction.
void RegisterBondFeature(FeaturePhase phase) {
    // There is no default case, so a compiler that warns about unhandled enum values can point
    // here when FeaturePhase gains a phase.
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<JiBanCell>();
        registry.Register<HeroJiBanPanel>();
        registry.Register<HeroJiBanJuQingPanel>();
        registry.Register<HeroJuQingPanel>();
        registry.Register<PageCurl>();
        registry.Register<HeroTiQuJiBanPanel>();
        break;
    }
    case FeaturePhase::DataPool:
        break;
    }
}
