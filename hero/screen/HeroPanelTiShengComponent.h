#pragma once
#include <memory>

#include "platform/runtime/Component.h"

class HeroVo;
struct StaticHeroVo;

// The hero screen's growth tab (template "UI/HeroPanel/New/HeroPanelTiShengComponent"), made on
// the first selection of tab 1 and kept.
class HeroPanelTiShengComponent : public plat::Component {
public:
    PLAT_COMPONENT(HeroPanelTiShengComponent)

    void Fields(plat::FieldVisitor& v) override;

    // On every selection of the tab and every paging while it is selected; sysId is the hero
    // screen's line-up id, handed on to the growth screen.
    void Create(std::shared_ptr<HeroVo> nowHero, const StaticHeroVo* staticHero, int sysId);
};
