#pragma once
#include <vector>

#include "ui/panels/PANEL_ID.h"

struct StaticHeroVo;

// What the template info panel (2009) is opened with (HeroInfoPanel::Create): the hero row, and
// the rows it pages through (none: no paging).
struct HeroInfoArgs {
    static constexpr PANEL_ID panel = PANEL_ID::HeroInfoPanel;
    const StaticHeroVo* hero = nullptr;
    std::vector<const StaticHeroVo*> heroList{};
};
