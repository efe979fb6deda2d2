#pragma once
#include <memory>

#include "platform/runtime/Component.h"

class HeroVo;
struct StaticHeroVo;

// The hero screen's attribute tab (template "UI/HeroPanel/New/HeroPanelShuXingComponent"),
// made on the first selection of tab 0 and kept.
class HeroPanelShuXingComponent : public plat::Component {
public:
    PLAT_COMPONENT(HeroPanelShuXingComponent)

    void Fields(plat::FieldVisitor& v) override;

    // On every selection of the tab and every paging while it is selected.
    void Create(std::shared_ptr<HeroVo> nowHero, const StaticHeroVo* staticHero);
    // The hero screen pushes its red-dot flags.
    void UpdateTianFuPt(bool show);
    void UpdateJiNengMainPt(bool show);
    void UpdateJiNengHeroPt(bool show);
};
