/*
 * Builds the hero lists of the growth screens by filtering the hero model's records. Idle drops
 * heroes that are locked or in use; the other list builders start from it, add their own material
 * rules and, where order matters, sort with one of the comparators. Rows then lays a finished list
 * out as cards. Nothing is cached: a call walks the model again, and the returned pointers still
 * belong to the model, so a list goes stale once records are removed or replaced.
 */
#include "herocraft/growth/GrowthHeroes.h"

#include <algorithm>
#include <unordered_set>

#include "core/DataPool.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/model/HeroLineUps.h"
#include "hero/model/HeroModel.h"
#include "herocraft/HeroCraftHooks.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"

HeroModel* GrowthHeroes::Model() { return DataPool::instance ? DataPool::instance->heroModel.get() : nullptr; }

const StaticHeroVo* GrowthHeroes::Row(int32_t templateId) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
}

// A template without a static row counts as colour 0, which SortHero places before the coloured
// heroes and SortBuZhen after them.
int GrowthHeroes::Color(const HeroVo& h) {
    const StaticHeroVo* r = Row(h.templateId);
    return r ? r->color : 0;
}

// Both ends of the range count. Template 80600005 can be material at pinjie 0 and is held back
// from pinjie 1 on.
bool GrowthHeroes::IsRanked806(const HeroVo& h) {
    return h.templateId >= 80600000 && h.templateId <= 80601000 && h.pinjie >= 1;
}

// Compares addresses without reading through h, so a pointer kept from earlier may be tested even
// if its record is gone.
bool GrowthHeroes::Owned(const HeroVo* h) {
    const HeroModel* m = Model();
    if (!h || !m) return false;
    return std::any_of(m->cells.begin(), m->cells.end(), [h](const auto& c) { return c.get() == h; });
}

std::vector<HeroVo*> GrowthHeroes::Idle() {
    std::vector<HeroVo*> out;
    const HeroModel* m = Model();
    if (!m) return out;
    std::unordered_set<int32_t> placed;
    if (HeroLineUps::current)
        for (int32_t i : HeroLineUps::current->GetZhenRong(-1)) placed.insert(i);
    for (const auto& h : m->cells) {
        if (!h || h->suo || placed.count(h->index) || HeroTuJianGuanModel::InHall(h->index)) continue;
        out.push_back(h.get());
    }
    return out;
}

namespace {

// Never a material: the grown hero itself, the main role, heroes away on exploration and
// ranked 806-range heroes.
bool NeverMaterial(const HeroVo& h, const HeroVo& grown) {
    // The grown hero is matched by index, so it is excluded even when `grown` is another object
    // than the model's record.
    return h.index == grown.index || h.isMainRole || HeroCraftHooks::OnTanSuo(h.index) || GrowthHeroes::IsRanked806(h);
}

} // namespace

std::vector<HeroVo*> GrowthHeroes::Candidates(int tab, const HeroVo& grown) {
    std::vector<HeroVo*> idle = Idle();
    std::vector<HeroVo*> out;
    switch (tab) {
    case 1:
        for (HeroVo* h : idle)
            if (!NeverMaterial(*h, grown)) out.push_back(h);
        // Copies with equal colour, star and template compare equal; the stable sort keeps them in
        // model order, so the cards don't jump between refreshes.
        std::stable_sort(out.begin(), out.end(), SortHero);
        return out;
    case 2:
        // A hero of star 5 still gets star 5 materials; from star 6 on the list is empty.
        if (grown.star > 5) return out;
        for (HeroVo* h : idle)
            if (h->star == grown.star && !IsExpHero(*h) && !NeverMaterial(*h, grown)) out.push_back(h);
        std::stable_sort(out.begin(), out.end(), SortHero);
        return out;
    case 3:
        // Idle order, not sorted.
        for (HeroVo* h : idle)
            if (h->templateId == grown.templateId && !IsExpHero(*h) && !NeverMaterial(*h, grown)) out.push_back(h);
        return out;
    default:
        return idle;
    }
}

// Same filter and order as tab 1 of Candidates, so auto-fill takes the heroes at the head of the
// list on screen. Change both together.
std::vector<HeroVo*> GrowthHeroes::FangRuHeroes(const HeroVo& grown) {
    std::vector<HeroVo*> out;
    for (HeroVo* h : Idle())
        if (!NeverMaterial(*h, grown)) out.push_back(h);
    std::stable_sort(out.begin(), out.end(), SortHero);
    return out;
}

// A null `grown` is allowed and simply excludes no hero by index.
std::vector<HeroVo*> GrowthHeroes::YiJianPool(const HeroVo* grown) {
    std::vector<HeroVo*> out;
    for (HeroVo* h : Idle()) {
        if (h->star > 4 || IsExpHero(*h) || h->isMainRole || (grown && h->index == grown->index)) continue;
        if (HeroCraftHooks::OnTanSuo(h->index) || IsRanked806(*h)) continue;
        out.push_back(h);
    }
    std::stable_sort(out.begin(), out.end(), SortHeroByStar);
    return out;
}

bool GrowthHeroes::SortHero(const HeroVo* a, const HeroVo* b) {
    const bool ea = IsExpHero(*a), eb = IsExpHero(*b);
    // Returning ea puts the experience hero in front; SortBuZhen returns eb to put it last.
    if (ea != eb) return ea;
    const int ca = Color(*a), cb = Color(*b);
    if (ca != cb) return ca < cb;
    if (a->star != b->star) return a->star < b->star;
    return a->templateId > b->templateId;
}

bool GrowthHeroes::SortHeroByStar(const HeroVo* a, const HeroVo* b) {
    if (a->star != b->star) return a->star < b->star;
    return a->templateId < b->templateId;
}

bool GrowthHeroes::SortBuZhen(const HeroVo* a, const HeroVo* b) {
    const bool ea = IsExpHero(*a), eb = IsExpHero(*b);
    if (ea != eb) return eb;
    const int ca = Color(*a), cb = Color(*b);
    if (ca != cb) return ca > cb;
    if (a->star != b->star) return a->star > b->star;
    return a->templateId > b->templateId;
}

std::vector<HeroRow> GrowthHeroes::Rows(const std::vector<HeroVo*>& list, size_t minRows) {
    // The division rounds up: 11 heroes need (11 + 4) / 5 = 3 rows, and minRows 4 adds an empty
    // one. HeroRow{} nulls the unused places.
    std::vector<HeroRow> rows(std::max(minRows, (list.size() + 4) / 5), HeroRow{});
    for (size_t i = 0; i < list.size(); ++i) rows[i / 5][i % 5] = list[i];
    return rows;
}
