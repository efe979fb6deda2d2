#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "hero/model/HeroVo.h"
class HeroModel;
struct StaticHeroVo;

// Five hero places of a card row; nullptr is an empty card.
using HeroRow = std::array<HeroVo*, 5>;

// The hero lists of the growth screens: which owned heroes are offered as material, in which
// order, and how a list is cut into rows of five. Entries point at the hero model's records.
class GrowthHeroes {
public:
    static constexpr int32_t kExpHero = 81000043;
    static constexpr int32_t kMainRoleTemplate = 80000001;

    static HeroModel* Model();
    static const StaticHeroVo* Row(int32_t templateId);
    static int Color(const HeroVo& h);
    static bool IsExpHero(const HeroVo& h) { return h.templateId == kExpHero; }
    // Template 80600000 to 80601000 with a rank: kept out of every material list.
    static bool IsRanked806(const HeroVo& h);
    // Whether that record is still one of the hero model's own.
    static bool Owned(const HeroVo* h);

    // Heroes in no line-up, in no collection hall and not locked, in model order.
    static std::vector<HeroVo*> Idle();
    // The candidates of a growth tab (1 level-up, 2 star-up, 3 rank-up) for the grown hero.
    static std::vector<HeroVo*> Candidates(int tab, const HeroVo& grown);
    // The material heroes the level page's auto-fill picks from, in its order.
    static std::vector<HeroVo*> FangRuHeroes(const HeroVo& grown);
    // The one-click star-up pool.
    static std::vector<HeroVo*> YiJianPool(const HeroVo* grown);

    // The experience hero first, then colour, star ascending, template id descending.
    static bool SortHero(const HeroVo* a, const HeroVo* b);
    // Star ascending, then template id ascending.
    static bool SortHeroByStar(const HeroVo* a, const HeroVo* b);
    // The experience hero last, then colour, star and template id, all high to low.
    static bool SortBuZhen(const HeroVo* a, const HeroVo* b);

    // Entry i in row i / 5, column i % 5; at least `minRows` rows.
    static std::vector<HeroRow> Rows(const std::vector<HeroVo*>& list, size_t minRows);
};
