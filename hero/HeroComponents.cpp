/*
 * Registers the hero view components by type in the registry it is given. The attribute and growth
 * tabs and the skill screens are delegated to RegisterHeroTabs and RegisterHeroSkills, which
 * receive the same registry, so one call covers the whole set.
 */
#include "hero/HeroComponents.h"

#include "hero/screen/RegisterHeroTabs.h"
#include "hero/screen/HeroPanel.h"
#include "hero/screen/HeroViewBar.h"
#include "hero/skill/RegisterHeroSkills.h"
#include "hero/view/HeroActiveView.h"
#include "hero/view/HeroIcon.h"
#include "hero/view/HeroStarComponent.h"
#include "hero/view/NowHeroInfo.h"
#include "hero/view/SimpleHeroInfo.h"
#include "hero/view/McActiveView.h"
#include "hero/view/McAnimation.h"
#include "hero/view/SpineHeroView.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterHeroComponents(plat::ComponentRegistry& registry) {
    registry.Register<HeroActiveView>();
    registry.Register<McAnimation>();
    registry.Register<McActiveView>();
    RegisterHeroTabs(registry);
    registry.Register<SpineHeroView>();
    registry.Register<HeroViewBar>();
    registry.Register<HeroPanel>();
    registry.Register<HeroIcon>();
    registry.Register<NowHeroInfo>();
    registry.Register<SimpleHeroInfo>();
    registry.Register<HeroStarComponent>();
    RegisterHeroSkills(registry);
}
