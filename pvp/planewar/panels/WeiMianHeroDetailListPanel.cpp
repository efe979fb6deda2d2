/*
 * Lists the catalogue heroes that pass the current tab's filter, best first, in rows of five. A
 * tab change stores its index and rebuilds the whole list: ListHeros filters and sorts, and
 * ShowView cuts the result into rows for the scroller.
 */
#include "pvp/planewar/panels/WeiMianHeroDetailListPanel.h"

#include <algorithm>

#include "pvp/planewar/panels/WeiMianHeroDetailListBar.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/SelectGroup.h"

void WeiMianHeroDetailListPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scroller", scroller);
    v.Field("selectGroup", selectGroup);
}

void WeiMianHeroDetailListPanel::Start() {
    BasePanel::Start();
    // Fills the list from the default tab 1 before the tab group is touched, so heroes appear even
    // if no group is bound.
    ShowView();
    if (SelectGroup* g = selectGroup.Get()) {
        g->callBack = CallBackFunctionWithInt(this, &WeiMianHeroDetailListPanel::OnSelect);
        g->SetIndex(1);
    }
}

void WeiMianHeroDetailListPanel::OnSelect(int index) {
    nowselect = index;
    ShowView();
}

bool WeiMianHeroDetailListPanel::CheckSelect(const StaticHeroVo& hero) const { return WeiMianZhanUi::CheckSelect(nowselect, hero); }

// Equal heroes compare false both ways, the strict ordering that std::stable_sort requires.
bool WeiMianHeroDetailListPanel::SortHero(const StaticHeroVo* a, const StaticHeroVo* b) {
    if (a->color != b->color) return a->color > b->color;
    return a->templeteId > b->templeteId;
}

// The pointers lead into the static pool's own rows, so they are valid only while `datapool` is
// unchanged. Without a pool the list is empty.
std::vector<const StaticHeroVo*> WeiMianHeroDetailListPanel::ListHeros() const {
    std::vector<const StaticHeroVo*> out;
    const StaticDataPool* t = StaticDataPool::instance;
    if (t && t->staticHeroPool)
        for (const StaticHeroVo& h : t->staticHeroPool->datapool)
            if (h.tjg == 1 && h.color > 4 && CheckSelect(h)) out.push_back(&h);
    std::stable_sort(out.begin(), out.end(), &SortHero);
    return out;
}

void WeiMianHeroDetailListPanel::ShowView() {
    EndlessScrollView* list = scroller.Get();
    if (!list) return;
    const std::vector<const StaticHeroVo*> heros = ListHeros();
    // Rounds up to whole rows, but never below kMinRows: 52 heroes give (52 + 4) / 5 = 11 rows,
    // while 12 heroes need 3 and still get 10, the rest blank.
    const size_t rows = std::max<size_t>(kMinRows, (heros.size() + kPerRow - 1) / kPerRow);
    list->Remove();
    for (size_t r = 0; r < rows; ++r) {
        // The braces set all five places to null, so places past the last hero stay empty: with 52
        // heroes, row 10 holds heroes 50 and 51 and three nulls.
        WeiMianHeroDetailListBar::Data row{};
        for (size_t k = 0; k < size_t(kPerRow); ++k)
            if (r * kPerRow + k < heros.size()) row[k] = heros[r * kPerRow + k];
        list->AddChild(kBarPath, row);
    }
    // Called once all rows are added, after Remove has cleared the former ones.
    list->Init();
}
