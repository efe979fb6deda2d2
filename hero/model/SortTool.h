#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "hero/model/HeroVo.h"

// Hero orders for sorted lists. Each comparison answers -1, 0 or 1 and is a strict weak order;
// Sort keeps equal heroes in their given order.
class SortTool {
public:
    // Star ascending, then template id ascending.
    static int SortHeroByStar(const HeroVo& h1, const HeroVo& h2);
    static int SortHeroByTemplateId(const HeroVo& h1, const HeroVo& h2);
    // Power descending.
    static int SortHeroByZhanLi(const HeroVo& h1, const HeroVo& h2);

    template <class Compare>
    static void Sort(std::vector<std::shared_ptr<HeroVo>>& heroes, Compare cmp) {
        std::stable_sort(heroes.begin(), heroes.end(),
                         [&](const std::shared_ptr<HeroVo>& a, const std::shared_ptr<HeroVo>& b) { return cmp(*a, *b) < 0; });
    }
};
