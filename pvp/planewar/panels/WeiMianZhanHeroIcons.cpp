/*
 * Fills a row of hero icons from three parallel id, star and grade lists, and opens the hero
 * detail when an icon is tapped. Fill stores a SimpleHeroVo in each used icon through
 * CreateRankIcon, and OpenDetail later works from the icon's simpleVo, so the lists need not
 * outlive the call.
 */
#include "pvp/planewar/panels/WeiMianZhanHeroIcons.h"

#include <memory>

#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/planewar/panels/WeiMianHeroDetailPanel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "startup/config/StaticHeroPool.h"

namespace {
// Star and grade lists may be shorter than the id list; a missing entry reads as 0.
int32_t At(const std::vector<int32_t>& list, size_t i) { return i < list.size() ? list[i] : 0; }
} // namespace

void WeiMianZhanHeroIcons::Fill(const Icons& icons, const std::vector<int32_t>& ids, const std::vector<int32_t>& stars,
                                const std::vector<int32_t>& grades) {
    for (size_t i = 0; i < icons.size(); ++i) {
        HeroIcon* icon = icons[i].Get();
        if (!icon) continue;
        const int32_t id = At(ids, i);
        if (id == 0) {
            // An unused icon is cleared, not skipped, so a refill with fewer heroes leaves no old
            // one behind: one id for three icons empties the second and third.
            icon->CreateRankIcon(nullptr);
            continue;
        }
        auto vo = std::make_shared<SimpleHeroVo>();
        vo->templateId = id;
        vo->star = At(stars, i);
        vo->pinjie = At(grades, i);
        vo->level = WeiMianHeroDetailPanel::kLevel;
        icon->CreateRankIcon(vo);
        if (const StaticHeroVo* h = WeiMianZhanUi::Hero(id)) ScreenKit::HeroIcon(icon->icon, WeiMianZhanUi::IconOf(*h));
    }
}

void WeiMianZhanHeroIcons::HookDetail(const Icons& icons) {
    for (const auto& ref : icons)
        if (HeroIcon* icon = ref.Get()) {
            icon->showInfo = false;
            BindTap(icon, icon->gameObject(), "OpenDetail", [](plat::GameObject* go) { OpenDetail(go); });
        }
}

void WeiMianZhanHeroIcons::OpenDetail(plat::GameObject* obj) {
    HeroIcon* icon = obj ? obj->GetComponent<HeroIcon>() : nullptr;
    if (!icon || !icon->simpleVo) return;
    const StaticHeroVo* row = WeiMianZhanUi::Hero(icon->simpleVo->templateId);
    // Both the hero's table row and the icon's data are checked before the panel opens, so a
    // failed lookup never leaves a detail panel open with nothing in it.
    if (!row) return;
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::WeiMianHeroDetailPanel);
    if (auto* detail = go ? go->GetComponent<WeiMianHeroDetailPanel>() : nullptr)
        detail->Create(row, icon->simpleVo->star, icon->simpleVo->pinjie);
}
