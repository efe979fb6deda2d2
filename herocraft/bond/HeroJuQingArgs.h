#pragma once

struct StaticHeroVo;

// What the story book (1075) is opened with when it is not the hero screen's hero: the hero row
// it reads (an enemy's, a world boss's).
struct HeroJuQingArgs {
    const StaticHeroVo* hero = nullptr;
};
