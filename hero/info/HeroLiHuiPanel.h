#pragma once
#include "ui/panels/BasePanel.h"

namespace plat {
class SkeletonPlayer;
}
struct StaticHeroVo;

// The hero's full-size animated portrait (panel 170); a hero without one leaves it empty.
class HeroLiHuiPanel : public BasePanel {
public:
    PLAT_COMPONENT(HeroLiHuiPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticHeroVo& staticHero);

    plat::Ref<plat::GameObject> tsLiHui;
    const StaticHeroVo* staticHero = nullptr;
    plat::Ref<plat::SkeletonPlayer> anim;
};
