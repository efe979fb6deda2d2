/*
 * Fills an endless scroller with the heroes of the player's three teams. Start calls ShowView,
 * which gets its rows from Rows, which in turn orders the heroes with SortHero. Each ShowView
 * rebuilds the whole list. The rows carry bare pointers into the teams, so they hold good only
 * while the teams keep those heroes.
 */
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanHeroSelectPanel.h"

#include <algorithm>

#include "hero/model/HeroVo.h"
#include "platform/widgets/UIPanel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "pvp/planewar/selection/WeiMianZhanTeams.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanCell.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanHeroBar.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/lists/EndlessScrollView.h"

void WeiMianZhanTiaoZhanHeroSelectPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scroller", scroller);
}

void WeiMianZhanTiaoZhanHeroSelectPanel::Start() {
    BasePanel::Start();
    ShowView();
}

int WeiMianZhanTiaoZhanHeroSelectPanel::SortHero(const HeroVo* a, const HeroVo* b) {
    constexpr int32_t kMain = WeiMianZhanTiaoZhanCell::kMainHero;
    // The main hero loses against any other and so ends up last. The rest go by colour, star and
    // template id, high before low: colour 5 with star 1 comes before colour 4 with star 9. A
    // template without a static record counts as colour 0.
    if ((a->templateId == kMain) != (b->templateId == kMain)) return a->templateId == kMain ? 1 : -1;
    const StaticHeroVo* ra = WeiMianZhanUi::Hero(a->templateId);
    const StaticHeroVo* rb = WeiMianZhanUi::Hero(b->templateId);
    const int ca = ra ? ra->color : 0, cb = rb ? rb->color : 0;
    if (ca != cb) return ca > cb ? -1 : 1;
    if (a->star != b->star) return a->star > b->star ? -1 : 1;
    if (a->templateId != b->templateId) return a->templateId > b->templateId ? -1 : 1;
    return 0;
}

std::vector<std::vector<HeroVo*>> WeiMianZhanTiaoZhanHeroSelectPanel::Rows() {
    std::vector<HeroVo*> heros;
    for (int k = 1; k <= 3; ++k)
        if (const auto* team = WeiMianZhanTeams::Team(k))
            for (const auto& h : team->value)
                if (h) heros.push_back(h.get());
    std::stable_sort(heros.begin(), heros.end(), [](const HeroVo* a, const HeroVo* b) { return SortHero(a, b) < 0; });
    // Ten rows of nulls stand ready: 12 heroes fill two rows and two places of the third. The 51st
    // hero (j = 50) adds an eleventh row.
    std::vector<std::vector<HeroVo*>> rows(kMinRows, std::vector<HeroVo*>(kPerRow, nullptr));
    for (size_t j = 0; j < heros.size(); ++j) {
        if (j / kPerRow >= rows.size()) rows.emplace_back(kPerRow, nullptr);
        rows[j / kPerRow][j % kPerRow] = heros[j];
    }
    return rows;
}

void WeiMianZhanTiaoZhanHeroSelectPanel::ShowView(const EventParam&) {
    EndlessScrollView* list = scroller.Get();
    if (!list) return;
    plat::UIPanel* clip = list->panel.Get();
    // Read before the list is emptied, so that MoveToOffset can take the player back to the same
    // place after the rebuild.
    const plat::Vec2 offset = clip ? clip->clipOffset() : plat::Vec2{};
    list->Remove();
    for (const auto& row : Rows()) {
        WeiMianZhanTiaoZhanHeroBar::Data data{};
        for (size_t k = 0; k < kPerRow; ++k) data[k] = row[k];
        list->AddChild(kBar, data);
    }
    list->Init();
    list->MoveToOffset(offset);
}
