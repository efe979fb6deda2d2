/*
 * Makes the tab's components known to the registry and connects the hero screen and the equipment
 * hooks to them. The connections are static callbacks that capture nothing, so they stay usable
 * after registration returns. Heroes are translated through Wearer at the moment a panel is
 * opened, not when the callbacks are set.
 */
#include "hero/equiptab/RegisterHeroEquipTab.h"

#include "hero/equiptab/HeroEquipBar.h"
#include "hero/equiptab/HeroEquipCell.h"
#include "hero/equiptab/HeroEquipInfoBar.h"
#include "hero/equiptab/HeroEquipInfoPanel.h"
#include "hero/equiptab/HeroEquipSelectBar.h"
#include "hero/equiptab/HeroEquipSelectPanel.h"
#include "hero/equiptab/HeroPanelEquipComponent.h"
#include "hero/equiptab/HeroPanelEquipPosBar.h"
#include "equip/info/EquipInfoOneArgs.h"
#include "equip/info/EquipInfoTwoArgs.h"
#include "equip/model/EquipHeroSource.h"
#include "hero/equiptab/HeroEquipTools.h"
#include "hero/model/HeroVo.h"
#include "hero/screen/HeroPanel.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// The equipment panels read the wearer as the equipment layer knows heroes.
std::optional<EquipHeroSource::Hero> Wearer(const HeroVo* hero) {
    // Without a hero or a current source the result is empty, and the panel arguments are still
    // built with that empty wearer.
    if (!hero || !EquipHeroSource::current) return std::nullopt;
    return EquipHeroSource::current->GetHero(hero->index);
}

} // namespace

void RegisterHeroEquipTab(plat::ComponentRegistry& registry) {
    registry.Register<HeroPanelEquipComponent>();
    registry.Register<HeroPanelEquipPosBar>();
    registry.Register<HeroEquipCell>();
    registry.Register<HeroEquipBar>();
    registry.Register<HeroEquipSelectBar>();
    registry.Register<HeroEquipSelectPanel>();
    registry.Register<HeroEquipInfoBar>();
    registry.Register<HeroEquipInfoPanel>();

    // The hero screen's equipment tab, and the equipment panels the tab opens by id.
    HeroPanel::equipTab.create = [](plat::GameObject* component, const std::shared_ptr<HeroVo>& hero, int depth) {
        // A null component or one without the tab in its children makes the call do nothing.
        if (auto* tab = component ? component->GetComponentInChildren<HeroPanelEquipComponent>(true) : nullptr)
            tab->Create(hero, depth);
    };
    // The hero may be null here, which Wearer turns into an empty wearer; the bool is ignored.
    HeroEquipHooks::hooks.openInfoOne = [](HeroVo* hero, std::shared_ptr<EquipVo> piece, bool) {
        ScreenKit::Open(EquipInfoOneArgs{piece, Wearer(hero)});
    };
    // The hero comes by reference, so only a missing source or the lookup itself can leave the
    // wearer empty.
    HeroEquipHooks::hooks.openInfoTwo = [](HeroVo& hero, std::shared_ptr<EquipVo> worn, std::shared_ptr<EquipVo> chosen) {
        ScreenKit::Open(EquipInfoTwoArgs{Wearer(&hero), worn, chosen});
    };
}
