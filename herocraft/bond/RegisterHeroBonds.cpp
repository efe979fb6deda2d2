#include "herocraft/bond/RegisterHeroBonds.h"

#include "campaign/dungeon/DailyHooks.h"
#include "hero/attr/HeroAttrHooks.h"
#include "herocraft/bond/HeroJiBanJuQingPanel.h"
#include "herocraft/bond/HeroJiBanPanel.h"
#include "herocraft/bond/HeroJuQingPanel.h"
#include "herocraft/bond/HeroTiQuJiBanPanel.h"
#include "herocraft/bond/JiBanCell.h"
#include "herocraft/bond/PageCurl.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "herocraft/pills/HeroDanYaoBar.h"
#include "herocraft/pills/HeroDanYaoPanel.h"
#include "herocraft/split/ChaiJieConfirmPanel.h"
#include "herocraft/split/ChaiJiePanel.h"
#include "herocraft/split/ChaiJieResultPanel.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterHeroBonds(plat::ComponentRegistry& registry) {
    registry.Register<HeroDanYaoBar>();
    registry.Register<HeroDanYaoPanel>();
    registry.Register<ChaiJiePanel>();
    registry.Register<ChaiJieConfirmPanel>();
    registry.Register<ChaiJieResultPanel>();
    registry.Register<JiBanCell>();
    registry.Register<HeroJiBanPanel>();
    registry.Register<HeroJiBanJuQingPanel>();
    registry.Register<HeroJuQingPanel>();
    registry.Register<PageCurl>();
    registry.Register<HeroTiQuJiBanPanel>();
    // The enemy details and the world boss's popup open the story book on a hero of their own.
    HeroAttrHooks::hooks.createJuQing = [](plat::GameObject* panel, const StaticHeroVo& hero) {
        if (auto* book = panel ? panel->GetComponent<HeroJuQingPanel>() : nullptr) book->Create(&hero);
    };
    DailyHooks::hooks.showHeroJuQing = [](plat::GameObject* panel, int templateId) {
        const StaticHeroVo* row = GrowthHeroes::Row(templateId);
        if (auto* book = panel && row ? panel->GetComponent<HeroJuQingPanel>() : nullptr) book->Create(row);
    };
}
