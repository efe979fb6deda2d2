#pragma once
#include "herocraft/growth/ShengJiPackageHero.h"
#include "ui/lists/EndlessScrollerBar.h"

// A row of five candidate cards; its data is a HeroRow.
class ShengJiPackageHeroBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(ShengJiPackageHeroBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    plat::Ref<ShengJiPackageHero> cell1, cell2, cell3, cell4, cell5;
};
