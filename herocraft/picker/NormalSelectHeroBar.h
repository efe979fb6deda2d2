#pragma once
#include "herocraft/picker/NormalSelectHero.h"
#include "ui/lists/EndlessScrollerBar.h"

// A row of five picker cards; its data is a HeroRow.
class NormalSelectHeroBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(NormalSelectHeroBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    plat::Ref<NormalSelectHero> cell1, cell2, cell3, cell4, cell5;
};
