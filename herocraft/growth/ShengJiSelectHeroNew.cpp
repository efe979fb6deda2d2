/*
 * Refuses the tap with a tip when the slot holds the main role, and leaves other taps, empty slots
 * included, to the base class.
 */
#include "herocraft/growth/ShengJiSelectHeroNew.h"

#include "hero/model/HeroVo.h"
#include "ui/widgets/ScreenKit.h"

void ShengJiSelectHeroNew::BtnClick(plat::GameObject* btn) {
    if (heroVo && heroVo->isMainRole) {
        ScreenKit::Tip("主角必须上阵");
        return;
    }
    ShengJiSelectHero::BtnClick(btn);
}
