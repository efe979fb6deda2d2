#pragma once
#include "herocraft/growth/ShengJiPackageHero.h"

// The candidate card that takes one hero per template on every panel.
class ShengJiPackageHeroNew : public ShengJiPackageHero {
public:
    PLAT_COMPONENT(ShengJiPackageHeroNew)
    void ClickBtn(plat::GameObject* btn) override;
};
