/*
 * Lists the owned heroes that can still be put into a plane-war team and redraws the scroller
 * whenever a tab is chosen. ShowView takes the filtered and sorted heroes from ListHeros, cuts
 * them into rows of five and pads them with empty rows. The tab in nowselect decides the filter,
 * so it has to be set before a redraw.
 */
#include "pvp/planewar/panels/WeiMianZhanHeroSelectPanel.h"

#include <algorithm>
#include <array>

#include "core/DataPool.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "platform/widgets/UIPanel.h"
#include "pvp/planewar/panels/WeiMianZhanBuZhenHeroBar.h"
#include "pvp/planewar/panels/WeiMianZhanBuZhenPanel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/SelectGroup.h"

void WeiMianZhanHeroSelectPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scroller", scroller);
    v.Field("selectGroup", selectGroup);
}

void WeiMianZhanHeroSelectPanel::Start() {
    BasePanel::Start();
    ShowView();
    if (SelectGroup* g = selectGroup.Get()) {
        // The callback is attached before the first tab is set, so that a selection reported by
        // SetIndex can reach OnSelect.
        g->callBack = CallBackFunctionWithInt(this, &WeiMianZhanHeroSelectPanel::OnSelect);
        g->SetIndex(1);
    }
}

void WeiMianZhanHeroSelectPanel::OnSelect(int index) {
    nowselect = index;
    ShowView();
}

bool WeiMianZhanHeroSelectPanel::SortHero(const HeroVo* a, const HeroVo* b) {
    constexpr int32_t last = WeiMianZhanBuZhenPanel::kLastInSelector;
    // When exactly one of the two is the special hero, the other goes first, whatever its colour
    // or stars.
    if ((a->templateId == last) != (b->templateId == last)) return b->templateId == last;
    const StaticHeroVo* ra = WeiMianZhanUi::Hero(a->templateId);
    const StaticHeroVo* rb = WeiMianZhanUi::Hero(b->templateId);
    // A hero without a table row counts as colour 0.
    const int ca = ra ? ra->color : 0, cb = rb ? rb->color : 0;
    if (ca != cb) return ca > cb;
    if (a->star != b->star) return a->star > b->star;
    return a->templateId > b->templateId;
}

size_t WeiMianZhanHeroSelectPanel::RowCount(size_t heroes) {
    // Rounds up: 51 heroes give 55 / 5 = 11 rows, while 12 need 3 and still get the minimum of 10.
    return std::max<size_t>(kMinRows, (heroes + kPerRow - 1) / kPerRow);
}

// The returned pointers are borrowed from the hero model's cells, so they are for immediate use
// only. Heroes already standing in a team are left out.
std::vector<HeroVo*> WeiMianZhanHeroSelectPanel::ListHeros() const {
    std::vector<HeroVo*> out;
    const DataPool* pool = DataPool::instance;
    if (pool && pool->heroModel)
        for (const auto& h : pool->heroModel->cells) {
            if (!h || !WeiMianZhanUi::Eligible(*h) || WeiMianZhanBuZhenPanel::HasHero(h.get())) continue;
            const StaticHeroVo* row = WeiMianZhanUi::Hero(h->templateId);
            if (row && WeiMianZhanUi::CheckSelect(nowselect, *row)) out.push_back(h.get());
        }
    // SortHero finds two heroes equal when colour, stars and template match; the stable sort keeps
    // those in model order.
    std::stable_sort(out.begin(), out.end(), &SortHero);
    return out;
}

void WeiMianZhanHeroSelectPanel::ShowView() {
    EndlessScrollView* list = scroller.Get();
    if (!list) return;
    const plat::UIPanel* clip = list->panel.Get();
    // The scroll offset is read before Remove and put back after Init, so a redraw keeps the
    // player's place in the list.
    const plat::Vec2 kept = clip ? clip->clipOffset() : plat::Vec2{};
    const std::vector<HeroVo*> heros = ListHeros();
    list->Remove();
    for (size_t r = 0; r < RowCount(heros.size()); ++r) {
        // Places without a hero keep their initial value: with 12 heroes the third row holds two,
        // and the seven rows after it are empty.
        WeiMianZhanBuZhenHeroBar::Data row{};
        for (size_t k = 0; k < size_t(kPerRow); ++k)
            if (r * kPerRow + k < heros.size()) row[k] = heros[r * kPerRow + k];
        list->AddChild(kBarPath, row);
    }
    list->Init();
    list->MoveToOffset(kept);
}
