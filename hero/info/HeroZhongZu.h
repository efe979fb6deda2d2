#pragma once
#include <string>

struct StaticHeroVo;

// The race texts and race background pictures that the hero panels show.
class HeroZhongZu {
public:
    static std::string GetZhongZuName(int type);
    static std::string GetZhongZuBg(int race);
    // The race the background uses: the main role's template counts as race 0.
    static int BgRace(int templateId, int zhongzu) { return templateId == 80000001 ? 0 : zhongzu; }
    // Role sprite of plates and panels by hero type 0..3; empty for any other.
    static std::string RoleSprite(int type);
    // Every line break replaced by `joint`.
    static std::string JoinLines(const std::string& text, const std::string& joint);
    // Whether a hero belongs under tab 1..8 of the hero lists that filter by race and kind
    // (all, four races, three kinds); no hero belongs under any other tab.
    static bool InTab(int tab, const StaticHeroVo& hero);
};
