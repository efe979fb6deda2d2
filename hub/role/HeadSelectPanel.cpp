/*
 * Builds the head picker's list from the hero and skin tables. Show gathers the heads with
 * Candidates, cuts them into rows with Rows and hands each row to a HeadIconBar. The rows hold
 * plain pointers into the hero table, so that table must outlive the list. Ownership is not
 * considered here; the cells check it themselves.
 */
#include "hub/role/HeadSelectPanel.h"

#include "hub/role/HeadIconBar.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticPiFuPool.h"

namespace {
constexpr int32_t kMainCharacter = 80000001;
constexpr int32_t kNeverShown = 80000002;
} // namespace

void HeadSelectPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("myscroller", myscroller);
}

void HeadSelectPanel::Start() { Show(EventParam()); }

std::vector<const StaticHeroVo*> HeadSelectPanel::Candidates(const StaticHeroPool* heroes,
                                                             const StaticPiFuPool* skins) {
    std::vector<const StaticHeroVo*> out;
    if (!heroes) return out;
    for (const StaticHeroVo& h : heroes->GetAllHero()) {
        if (h.templeteId == kNeverShown) continue;
        // The main character is listed even when its tjg is 0; other heroes need a nonzero one.
        if (h.templeteId == kMainCharacter || h.tjg != 0) out.push_back(&h);
    }
    if (skins)
        for (const StaticPiFuVo& s : skins->datapool)
            if (const StaticHeroVo* h = heroes->GetStaticDataVo(s.templateId)) out.push_back(h);
    return out;
}

std::vector<std::vector<const StaticHeroVo*>> HeadSelectPanel::Rows(const std::vector<const StaticHeroVo*>& all) {
    std::vector<std::vector<const StaticHeroVo*>> rows;
    // Twelve heads give rows of 5, 5 and 2; the min stops the last row at the end of the list, and
    // an empty list gives no rows.
    for (size_t i = 0; i < all.size(); i += kPerRow)
        rows.emplace_back(all.begin() + long(i), all.begin() + long(std::min(all.size(), i + kPerRow)));
    return rows;
}

void HeadSelectPanel::Show(const EventParam&) {
    Dispatch("Show(EventParam)", [&] {
        EndlessScrollView* list = myscroller.Get();
        if (!list) return;
        const StaticDataPool* t = StaticDataPool::instance;
        const auto rows = Rows(Candidates(t ? t->staticHeroPool.get() : nullptr, t ? t->staticPiFuPool.get() : nullptr));
        list->Remove();
        // The payload must be exactly a HeadIconBar::Row, because the bar's any_cast treats any
        // other type as an empty row.
        for (const auto& row : rows) list->AddChild(kBarPath, std::any(HeadIconBar::Row(row)));
        list->Init();
    });
}
