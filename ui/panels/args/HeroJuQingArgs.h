#pragma once
#include "ui/panels/PANEL_ID.h"

struct StaticHeroVo;

// What the story book (1075) is opened with when it is not the hero screen's hero: the hero row
// it reads (an enemy's, a world boss's).
struct HeroJuQingArgs {
    static constexpr PANEL_ID panel = PANEL_ID::HERO_JUQING_PANEL;
    const StaticHeroVo* hero = nullptr;
};
