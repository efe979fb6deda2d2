#include "herocraft/growth/ShengJiSelectHeroNew.h"

#include "hero/model/HeroVo.h"
#include "herocraft/growth/GrowthUi.h"

void ShengJiSelectHeroNew::BtnClick(plat::GameObject* btn) {
    if (heroVo && heroVo->isMainRole) {
        GrowthUi::Tip("主角必须上阵");
        return;
    }
    ShengJiSelectHero::BtnClick(btn);
}
