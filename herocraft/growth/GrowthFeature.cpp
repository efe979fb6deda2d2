/*
 * Puts this feature's panels, bars, cells and pickers into the global component registry when it
 * is called for the Components phase, and does nothing in the DataPool phase.
 */
#include "core/FeatureRegistry.h"
#include "herocraft/growth/HeroJinJiePanel.h"
#include "herocraft/growth/HeroPinJiePanel.h"
#include "herocraft/growth/HeroShengJiPanel.h"
#include "herocraft/growth/HeroShengXingPanel.h"
#include "herocraft/growth/ShengJiItemBar.h"
#include "herocraft/growth/ShengJiItemCell.h"
#include "herocraft/growth/ShengJiPackageHero.h"
#include "herocraft/growth/ShengJiPackageHeroBar.h"
#include "herocraft/growth/ShengJiPackageHeroNew.h"
#include "herocraft/growth/ShengJiSelectHero.h"
#include "herocraft/growth/ShengJiSelectHeroNew.h"
#include "herocraft/growth/ShengJiSelectItem.h"
#include "herocraft/growth/YiJianShengXingPanel.h"
#include "platform/templates/ComponentRegistry.h"

// Level-up, star-up and rank-up.
void RegisterGrowthFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        // Each type is named by its template argument, so a component added to the feature gets no
        // entry from this function until it has a line here.
        registry.Register<ShengJiPackageHero>();
        registry.Register<ShengJiPackageHeroNew>();
        registry.Register<ShengJiPackageHeroBar>();
        registry.Register<ShengJiSelectHero>();
        registry.Register<ShengJiSelectHeroNew>();
        registry.Register<ShengJiItemCell>();
        registry.Register<ShengJiItemBar>();
        registry.Register<ShengJiSelectItem>();
        registry.Register<HeroShengJiPanel>();
        registry.Register<HeroShengXingPanel>();
        registry.Register<HeroPinJiePanel>();
        registry.Register<HeroJinJiePanel>();
        registry.Register<YiJianShengXingPanel>();
        break;
    }
    // This feature has no work in the data-pool phase; the empty case says so and keeps the phase
    // named in the switch.
    case FeaturePhase::DataPool:
        break;
    }
}
