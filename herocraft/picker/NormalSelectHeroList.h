#pragma once
#include <cstdint>
#include <memory>
#include <vector>

class HeroVo;

// The heroes the shared picker lists for the feature that asked (its panel id) and, for the
// synthesis hall, the tab. Entries are the hero model's records, except where the context lists
// templates: those are stand-alone records kept in `standAlone`.
class NormalSelectHeroList {
public:
    static std::vector<HeroVo*> GetList(int context, int tab, std::vector<std::shared_ptr<HeroVo>>& standAlone);
    // The synthesis hall's tabs: 1 all, 2 to 5 by race, 6 to 8 by class.
    static bool CheckSelect(int tab, int32_t templateId);
    // The squad's order: the appointed templates first, then colour, star and template id, all
    // high to low.
    static bool SortZuDui(const std::vector<int32_t>& appointed, const HeroVo* a, const HeroVo* b);
};
