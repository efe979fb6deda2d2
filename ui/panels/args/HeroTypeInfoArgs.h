#pragma once
#include "ui/panels/PANEL_ID.h"

struct StaticHeroVo;

// What the race and duty popup (2010) is opened with: the hero row it explains; none leaves it
// empty.
struct HeroTypeInfoArgs {
    static constexpr PANEL_ID panel = PANEL_ID::HeroTypeInfoPanel;
    const StaticHeroVo* hero = nullptr;
};
