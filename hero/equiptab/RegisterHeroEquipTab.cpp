#include "hero/equiptab/RegisterHeroEquipTab.h"

#include "hero/equiptab/HeroEquipBar.h"
#include "hero/equiptab/HeroEquipCell.h"
#include "hero/equiptab/HeroEquipInfoBar.h"
#include "hero/equiptab/HeroEquipInfoPanel.h"
#include "hero/equiptab/HeroEquipSelectBar.h"
#include "hero/equiptab/HeroEquipSelectPanel.h"
#include "hero/equiptab/HeroPanelEquipComponent.h"
#include "hero/equiptab/HeroPanelEquipPosBar.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterHeroEquipTab(plat::ComponentRegistry& registry) {
    registry.Register<HeroPanelEquipComponent>();
    registry.Register<HeroPanelEquipPosBar>();
    registry.Register<HeroEquipCell>();
    registry.Register<HeroEquipBar>();
    registry.Register<HeroEquipSelectBar>();
    registry.Register<HeroEquipSelectPanel>();
    registry.Register<HeroEquipInfoBar>();
    registry.Register<HeroEquipInfoPanel>();
}
