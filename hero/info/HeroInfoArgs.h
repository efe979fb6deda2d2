#pragma once
#include <vector>

struct StaticHeroVo;

// What the template info panel (2009) is opened with (HeroInfoPanel::Create): the hero row, and
// the rows it pages through (none: no paging).
struct HeroInfoArgs {
    const StaticHeroVo* hero = nullptr;
    std::vector<const StaticHeroVo*> heroList{};
};
