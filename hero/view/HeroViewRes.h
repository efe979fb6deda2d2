#pragma once
#include <string>

// The resource name both frame-animation hero views draw: the hero row's icon, or the icon of
// the hero's own skin row when the skin id names one. Empty (logged) when the hero row or the
// tables are missing.
class HeroViewRes {
public:
    static std::string ResName(int heroId, int pifuId);
};
