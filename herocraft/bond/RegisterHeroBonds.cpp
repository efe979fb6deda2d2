#include "herocraft/bond/RegisterHeroBonds.h"

#include "herocraft/bond/HeroJiBanJuQingPanel.h"
#include "herocraft/bond/HeroJiBanPanel.h"
#include "herocraft/bond/HeroJuQingPanel.h"
#include "herocraft/bond/HeroTiQuJiBanPanel.h"
#include "herocraft/bond/JiBanCell.h"
#include "herocraft/bond/PageCurl.h"
#include "herocraft/pills/HeroDanYaoBar.h"
#include "herocraft/pills/HeroDanYaoPanel.h"
#include "herocraft/split/ChaiJieConfirmPanel.h"
#include "herocraft/split/ChaiJiePanel.h"
#include "herocraft/split/ChaiJieResultPanel.h"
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
}
