/*
 * Builds the list of main heroes for the chosen tab and hands it to the scroll view in rows of
 * five. Start and OnSelect both end in ShowView, which filters the static hero table, sorts it,
 * puts the main character in front and fills the grid. The rows travel as std::any values that
 * ZhuZhanSelectHeroBar::Create unpacks.
 */
#include "squad/assist/ZhuZhanSelectHeroPanel.h"

#include <algorithm>

#include "squad/assist/ZhuZhanUi.h"
#include "squad/assist/ZhuZhanVo.h"
#include "squad/panels/SquadUi.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/SelectGroup.h"

void ZhuZhanSelectHeroPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("selectGroup", selectGroup);
    v.Field("myScroller", myScroller);
}

void ZhuZhanSelectHeroPanel::Start() {
    BasePanel::Start();
    if (SelectGroup* g = selectGroup.Get()) {
        g->callBack = CallBackFunctionWithInt(this, &ZhuZhanSelectHeroPanel::OnSelect);
        g->SetIndex(nowselect);
    }
    // Called directly, so the first fill does not depend on SetIndex firing the callback.
    ShowView();
}

void ZhuZhanSelectHeroPanel::OnSelect(int index) {
    nowselect = index;
    ShowView();
}

bool ZhuZhanSelectHeroPanel::CheckSelect(const StaticHeroVo& hero) const { return ZhuZhanUi::CheckSelect(nowselect, hero); }

// Higher colour first, then the lower template id. Equal rows give 0, which the "< 0" test in
// ShowView turns into false, as std::sort requires.
int ZhuZhanSelectHeroPanel::Sort(const StaticHeroVo& a, const StaticHeroVo& b) {
    if (a.color != b.color) return a.color > b.color ? -1 : 1;
    if (a.templeteId != b.templeteId) return a.templeteId < b.templeteId ? -1 : 1;
    return 0;
}

void ZhuZhanSelectHeroPanel::ShowView() {
    std::vector<const StaticHeroVo*> list;
    const StaticDataPool* t = StaticDataPool::instance;
    // The main character is left out here because it is inserted separately below; otherwise it
    // could appear twice.
    if (t && t->staticHeroPool)
        for (const StaticHeroVo& h : t->staticHeroPool->GetAllHero())
            if (h.color >= 6 && h.tjg == 1 && h.templeteId != ZhuZhanVo::kMainRoleTemplate && CheckSelect(h)) list.push_back(&h);
    std::sort(list.begin(), list.end(), [](const StaticHeroVo* a, const StaticHeroVo* b) { return Sort(*a, *b) < 0; });
    // The main character leads whatever the tab.
    if (const StaticHeroVo* main = SquadUi::HeroRow(ZhuZhanVo::kMainRoleTemplate)) list.insert(list.begin(), main);
    ZhuZhanUi::FillGrid(myScroller.Get(), kBar, list.size(), [&list](size_t first) {
        // Short rows are padded with null: with 12 heroes, first = 10 gives two heroes and three
        // empty places. The lambda refers to the local list, so it is valid only during this call.
        std::vector<const StaticHeroVo*> places(5, nullptr);
        for (size_t j = 0; j < 5 && first + j < list.size(); ++j) places[j] = list[first + j];
        return std::any(places);
    });
}
