/*
 * Decides which heroes the shared picker offers and in what order. GetList switches on the asking
 * panel's id, starts from the owned or the idle heroes and drops those the feature cannot take,
 * asking other features through HeroCraftHooks. Contexts that break out of the switch share the
 * closing sort; the synthesis hall and the squad sort for themselves and return early. The result
 * holds raw pointers, valid only while the hero model and standAlone keep their records.
 */
#include "herocraft/picker/NormalSelectHeroList.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "core/DataPool.h"
#include "core/UIDataModel.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/model/HeroLineUps.h"
#include "hero/model/HeroModel.h"
#include "herocraft/HeroCraftHooks.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "herocraft/synthesis/HeroHeChengModel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/PANEL_ID.h"

namespace {

const StaticHeroVo* Row(int32_t id) { return GrowthHeroes::Row(id); }

// An unset hook counts as "no", since calling an empty std::function would throw.
bool Has(const std::function<bool(int32_t)>& f, int32_t v) { return f && f(v); }

std::vector<int32_t> Ids(const std::function<std::vector<int32_t>()>& f) { return f ? f() : std::vector<int32_t>{}; }

bool In(const std::vector<int32_t>& list, int32_t v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// Idle heroes in the sense of the line-ups: `mainLineOnly` looks at the main-line line-up only.
std::vector<HeroVo*> NotPlaced(bool mainLineOnly) {
    // Leaves out locked heroes (suo), heroes in the chosen line-up and heroes in the hall. Without
    // line-ups nothing counts as placed.
    std::vector<HeroVo*> out;
    const HeroModel* m = GrowthHeroes::Model();
    if (!m) return out;
    std::unordered_set<int32_t> placed;
    if (HeroLineUps::current)
        for (int32_t i : mainLineOnly ? HeroLineUps::current->GetZhuXianHeros() : HeroLineUps::current->GetZhenRong(-1))
            placed.insert(i);
    for (const auto& h : m->cells)
        if (h && !h->suo && !placed.count(h->index) && !HeroTuJianGuanModel::InHall(h->index)) out.push_back(h.get());
    return out;
}

std::vector<HeroVo*> Owned() {
    std::vector<HeroVo*> out;
    if (const HeroModel* m = GrowthHeroes::Model())
        for (const auto& h : m->cells)
            if (h) out.push_back(h.get());
    return out;
}

// A template without a table row gets colour 0, which fails each colour test in GetList.
int ColorOf(const HeroVo& h) {
    const StaticHeroVo* r = Row(h.templateId);
    return r ? r->color : 0;
}

int GenderOf(const HeroVo& h) {
    const StaticHeroVo* r = Row(h.templateId);
    return r ? r->gender : 0;
}

} // namespace

bool NormalSelectHeroList::CheckSelect(int tab, int32_t templateId) {
    const StaticHeroVo* r = Row(templateId);
    // Without a table row both values are -1, so the template appears under tab 1 only.
    const int race = r ? r->zhongzu : -1, type = r ? r->type : -1;
    // Tab numbers do not run parallel to the table's values: tab 4 takes zhongzu 4 and tab 5 takes
    // 3, tab 7 takes type 3 and tab 8 takes 2. An unknown tab matches nothing.
    switch (tab) {
    case 1: return true;
    case 2: return race == 0;
    case 3: return race == 1;
    case 4: return race == 4;
    case 5: return race == 3;
    case 6: return type == 1;
    case 7: return type == 3;
    case 8: return type == 2;
    default: return false;
    }
}

// A squad appoints a template, not a hero: its records carry no star, so no owned hero's growth
// moves a template up, and unlike the line-up order the experience hero is not sent to the end.
bool NormalSelectHeroList::SortZuDui(const std::vector<int32_t>& appointed, const HeroVo* a, const HeroVo* b) {
    // Appointment decides only when exactly one of the two is appointed; otherwise the next key
    // does. Equal records compare false both ways, as the sort requires.
    const bool ia = In(appointed, a->templateId), ib = In(appointed, b->templateId);
    if (ia != ib) return ia;
    const int ca = ColorOf(*a), cb = ColorOf(*b);
    if (ca != cb) return ca > cb;
    if (a->star != b->star) return a->star > b->star;
    return a->templateId > b->templateId;
}

std::vector<HeroVo*> NormalSelectHeroList::GetList(int context, int tab, std::vector<std::shared_ptr<HeroVo>>& standAlone) {
    std::vector<HeroVo*> out;
    const HeroCraftHooks& hk = HeroCraftHooks::hooks;
    const UIDataModel* ui = DataPool::instance ? DataPool::instance->uiData.get() : nullptr;
    // Makes a record that no hero model owns. standAlone holds the shared pointer, so the returned
    // raw pointer stays valid even when that vector grows.
    auto standAloneOf = [&](int32_t templateId, int32_t star) {
        auto vo = std::make_shared<HeroVo>();
        vo->templateId = templateId;
        vo->star = star;
        standAlone.push_back(vo);
        return vo.get();
    };
    switch (context) {
    case ToInt(PANEL_ID::HERO_TUJIAN_Panel): {
        // The caller passes the wanted template in param3. Only the main-line line-up blocks a
        // hero here, so one placed in another line-up is still offered.
        const int32_t want = ui ? ui->nowSelectNormalParam.param3 : 0;
        for (HeroVo* h : NotPlaced(true))
            if (h->templateId == want && !HeroCraftHooks::OnTanSuo(h->index)) out.push_back(h);
        break;
    }
    case ToInt(PANEL_ID::TanSuoPanel):
        for (HeroVo* h : Owned()) {
            if (HeroTuJianGuanModel::InHall(h->index) || h->templateId == GrowthHeroes::kMainRoleTemplate ||
                h->templateId == GrowthHeroes::kExpHero || HeroCraftHooks::OnTanSuo(h->index))
                continue;
            // The groups already picked are searched by record pointer, so a second hero of the
            // same template stays available.
            bool picked = false;
            if (ui)
                for (const auto& group : ui->tanSuoSelectHero)
                    if (std::find(group.begin(), group.end(), h) != group.end()) picked = true;
            if (!picked) out.push_back(h);
        }
        break;
    case ToInt(PANEL_ID::LeYuanPanel):
        // Blood battle and home are asked by hero index, the paradise by template: once a template
        // is inside, its other heroes are not offered either.
        for (HeroVo* h : NotPlaced(false))
            if (!Has(hk.inXueZhan, h->index) && !Has(hk.inJiaYuan, h->index) && ColorOf(*h) > 5 && GenderOf(*h) == 1 &&
                !Has(hk.inLeYuan, h->templateId))
                out.push_back(h);
        break;
    case ToInt(PANEL_ID::HeroHeChengPanel): {
        const HeroHeChengModel* synthesis = DataPool::instance ? DataPool::instance->heroHeChengModel.get() : nullptr;
        const std::vector<int32_t> made = synthesis ? synthesis->heroIds : std::vector<int32_t>{};
        // One card per template. With two owned heroes of a template, the first in model order is
        // listed, and the same id in lishiHeros adds no further card.
        std::set<int32_t> listed;
        for (HeroVo* h : Owned())
            if (ColorOf(*h) > 5 && !In(made, h->templateId) && !listed.count(h->templateId) &&
                CheckSelect(tab, h->templateId)) {
                listed.insert(h->templateId);
                out.push_back(h);
            }
        // Templates from lishiHeros need no owned hero, so they get stand-alone records with the
        // table's star. They skip the colour test, but ids already made and the tab's filter still
        // apply.
        for (int32_t id : synthesis ? synthesis->lishiHeros : std::vector<int32_t>{}) {
            const StaticHeroVo* r = Row(id);
            if (!r || In(made, id) || listed.count(id) || !CheckSelect(tab, id)) continue;
            listed.insert(id);
            out.push_back(standAloneOf(id, r->star));
        }
        // Templates are unique by now, so ascending template id settles the order completely.
        std::stable_sort(out.begin(), out.end(), [](const HeroVo* a, const HeroVo* b) { return a->templateId < b->templateId; });
        return out;
    }
    case ToInt(PANEL_ID::ZuDuiRenMingPanel): {
        std::set<int32_t> listed;
        // The main role is tested before the insert, so it never enters the set. Each other owned
        // template gets a single record, whatever number of heroes share it.
        for (HeroVo* h : Owned())
            if (!h->isMainRole && listed.insert(h->templateId).second) out.push_back(standAloneOf(h->templateId, 0));
        const std::vector<int32_t> appointed = Ids(hk.zuDuiTemplates);
        std::stable_sort(out.begin(), out.end(), [&](const HeroVo* a, const HeroVo* b) { return SortZuDui(appointed, a, b); });
        return out;
    }
    case ToInt(PANEL_ID::JiaYuanHousePanel):
        // Being placed in a line-up does not matter here, unlike for the paradise: this starts
        // from all owned heroes.
        for (HeroVo* h : Owned())
            if (ColorOf(*h) > 2 && GenderOf(*h) == 1 && !Has(hk.inJiaYuan, h->index)) out.push_back(h);
        break;
    case ToInt(PANEL_ID::JiaYuanWorkPanel):
        for (HeroVo* h : Owned())
            if (ColorOf(*h) > 4 && !Has(hk.inJiaYuan, h->index)) out.push_back(h);
        break;
    default:
        // An unknown context, including 0 when there is no UI data, gives an empty picker.
        return out;
    }
    // Stable, so heroes that SortBuZhen ranks equal keep the hero model's order.
    std::stable_sort(out.begin(), out.end(), GrowthHeroes::SortBuZhen);
    return out;
}
