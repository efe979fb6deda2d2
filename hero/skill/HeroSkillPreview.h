#pragma once
#include <string>

// A developer look at the skill and equipment screens without a server: when the hero model is
// empty it takes a sample line-up hero (index 2) and a main role (index 1) with skills, worn
// pieces and bag pieces from the shipped tables, then opens "153", "345", "17", "343",
// "equip" (the equipment tab under the panel root), "352" or "303". False for anything else.
class HeroSkillPreview {
public:
    static bool Show(const std::string& what);
};
