#pragma once
#include <vector>

#include "herocraft/collection/HeroTuJianIcon.h"
#include "platform/widgets/UISprite.h"
#include "ui/lists/EndlessScrollerBar.h"

// One row of four catalogue icons under its group head.
class HeroTuJianIconBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(HeroTuJianIconBar)

    struct Data {
        int color = 0;
        std::vector<const StaticHeroVo*> heros; // up to four
        TuJianHeroList allHeros;
    };

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    std::vector<plat::Ref<HeroTuJianIcon>> icons;
    plat::Ref<plat::UISprite> imgBg;
};
