#pragma once
#include "herocraft/recruit/HeroFirstGetPanel.h"

// The new-hero pop-up for heroes with a full portrait, drawn beside the figure.
class HeroFirstGetLiHuiPanel : public HeroFirstGetPanel {
public:
    PLAT_COMPONENT(HeroFirstGetLiHuiPanel)
    void Fields(plat::FieldVisitor& v) override;
    void ShowView() override;

    plat::Ref<plat::GameObject> tsHeroLiHui;
};
