#pragma once
#include "herocraft/growth/ShengJiSelectHero.h"

// The expedition choice's slot: an empty slot shows the "kong" picture, and the main role cannot
// be taken out of the selection.
class ShengJiSelectHeroNew : public ShengJiSelectHero {
public:
    PLAT_COMPONENT(ShengJiSelectHeroNew)
    void BtnClick(plat::GameObject* btn) override;
};
