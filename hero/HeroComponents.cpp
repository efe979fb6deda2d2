#include "hero/HeroComponents.h"

#include "hero/screen/RegisterHeroTabs.h"
#include "hero/skill/RegisterHeroSkills.h"
#include "hero/view/HeroActiveView.h"
#include "hero/view/McActiveView.h"
#include "hero/view/McAnimation.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterHeroComponents(plat::ComponentRegistry& registry) {
    registry.Register<HeroActiveView>();
    registry.Register<McAnimation>();
    registry.Register<McActiveView>();
    RegisterHeroTabs(registry);
    RegisterHeroSkills(registry);
}
