/*
 * Lists the heroes that can be placed in one assist slot, five to a row. Open shows the panel and
 * passes in the record, the config row and the slot; ShowView then filters, sorts and lays out the
 * heroes. It runs after Create and after each change of the selected group, so the list follows
 * whichever came last. Its entries carry the slot data down through the bars to the cells.
 */
#include "squad/assist/ZhuZhanHeroChoosePanel.h"

#include <algorithm>
#include <optional>

#include "battle/lineup/BuZhenOrder.h"
#include "core/DataPool.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "squad/assist/ZhuZhanUi.h"
#include "squad/panels/SquadUi.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticZhuZhanPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/SelectGroup.h"

void ZhuZhanHeroChoosePanel::Open(const ZhuZhanVo& vo, const StaticZhuZhanVo* row, int32_t pos) {
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::ZhuZhanHeroChoosePanel);
    if (auto* p = go ? go->GetComponent<ZhuZhanHeroChoosePanel>() : nullptr) p->Create(vo, row, pos);
}

void ZhuZhanHeroChoosePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("selectGroup", selectGroup);
    v.Field("myScroller", myScroller);
}

void ZhuZhanHeroChoosePanel::Start() {
    BasePanel::Start();
    if (SelectGroup* g = selectGroup.Get()) {
        // Set before SetIndex, so that a selection reported by that call already reaches OnSelect.
        g->callBack = CallBackFunctionWithInt(this, &ZhuZhanHeroChoosePanel::OnSelect);
        g->SetIndex(nowselect);
    }
}

void ZhuZhanHeroChoosePanel::Create(const ZhuZhanVo& vo, const StaticZhuZhanVo* row, int32_t p) {
    zhuzhanVo = vo;
    staticZhuZhanVo = row;
    pos = p;
    ShowView();
}

void ZhuZhanHeroChoosePanel::OnSelect(int index) {
    nowselect = index;
    ShowView();
}

bool ZhuZhanHeroChoosePanel::CheckSelect(const StaticHeroVo& hero) const { return ZhuZhanUi::CheckSelect(nowselect, hero); }

void ZhuZhanHeroChoosePanel::ShowView() {
    std::vector<std::shared_ptr<HeroVo>> list;
    HeroModel* heroes = DataPool::instance ? DataPool::instance->heroModel.get() : nullptr;
    // Assisting heroes are in no hero list, so they are never offered again.
    if (heroes)
        for (const auto& h : heroes->GetNoShangZhenHero(true, true, -1)) {
            const StaticHeroVo* row = h ? SquadUi::HeroRow(h->templateId) : nullptr;
            // The row test comes first because the later ones read the row; it also catches a null
            // hero. Heroes of the assisted hero's own template are left out, so it cannot assist
            // itself.
            if (!row || row->color < 5 || h->templateId == zhuzhanVo.heroTemplateId || !CheckSelect(*row)) continue;
            list.push_back(h);
        }
    // SortHero is a three-way comparison, and the test for a negative result turns it into the
    // strict order std::sort needs.
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return BuZhenOrder::SortHero(*a, *b) < 0; });
    ZhuZhanUi::FillGrid(myScroller.Get(), kBar, list.size(), [&](size_t first) {
        // Seven heroes give a second row with first = 5, two entries and three empty places. The
        // type put into std::any must stay exactly this vector, since ZhuZhanHeroBar casts to it
        // and would see any other type as no data.
        std::vector<std::optional<Entry>> places(5);
        for (size_t j = 0; j < 5 && first + j < list.size(); ++j) places[j] = Entry{list[first + j], zhuzhanVo, staticZhuZhanVo, pos};
        return std::any(places);
    });
}
