/*
 * Drives a hero grid filtered by a scrolling strip of tabs. The tab nearest a marker is the chosen
 * one, so a tap merely scrolls the strip, and the movement itself makes the choice and refills the
 * grid. The strip has to be hooked with HookTabs for this to work, and the chosen value is kept in
 * nowSortPos.
 */
#include "herocraft/artifact/ShenQiFilterPanel.h"

#include <cmath>

#include "herocraft/artifact/ShenQiHeroPosBar.h"
#include "herocraft/artifact/ShenQiTables.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/SelectDataCallBack.h"

void ShenQiFilterPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scroller", scroller);
    v.Field("huobanScroller", huobanScroller);
    v.Field("tabScrollView", tabScrollView);
    v.Field("tsSelect", tsSelect);
    v.Field("topPoint", topPoint);
    v.Field("btmPoint", btmPoint);
    v.Field("centerGroup", centerGroup);
}

// -1 accepts any hero, even one without a table row; for other values a missing row means no
// match.
bool ShenQiFilterPanel::Matches(int32_t heroTemplateId, int32_t pos) {
    if (pos == -1) return true;
    const StaticHeroVo* hero = ShenQiTables::Hero(heroTemplateId);
    return hero && hero->zhongzu == pos;
}

// Fits the grid between two markers, whose heights include their parent's offset. A top at 100
// under a parent at 200 and a bottom at -300 under one at 0 give h = 600, so the clip is 600 high
// and the background 690.
void ShenQiFilterPanel::Layout(float centerX, plat::UISprite* bg) {
    plat::GameObject* top = topPoint.Get();
    plat::GameObject* btm = btmPoint.Get();
    EndlessScrollView* grid = huobanScroller.Get();
    if (!top || !btm || !grid || !grid->panel) return;
    auto height = [](plat::GameObject* marker) {
        const plat::GameObject* parent = marker->parent();
        return marker->localPosition().y + (parent ? parent->localPosition().y : 0);
    };
    const float h = height(top) - height(btm);
    plat::UIPanel* clip = grid->panel.Get();
    clip->SetBaseClipRegion({0, 0, clip->baseClipRegion().z, h});
    plat::GameObject* go = clip->gameObject();
    const plat::Vec3 p = go->localPosition();
    go->SetLocalPosition({p.x, h * 0.5f + btm->localPosition().y, p.z});
    if (bg) bg->SetHeight(int(h + 90));
    if (plat::GameObject* c = centerGroup.Get()) c->SetLocalPosition({centerX, go->localPosition().y, 0});
    grid->Resize();
}

// Keeps the strip's own clip handler and runs it first. The Ref lets the callback find the panel
// gone and do nothing. Each call adds another layer, so hook a strip once.
void ShenQiFilterPanel::HookTabs() {
    EndlessScrollView* strip = tabScrollView.Get();
    if (!strip || !strip->panel) return;
    plat::UIPanel* clip = strip->panel.Get();
    auto own = clip->onClipMove;
    plat::Ref<ShenQiFilterPanel> self(this);
    clip->onClipMove = [own, self](plat::UIPanel& pn) {
        if (own) own(pn);
        if (ShenQiFilterPanel* p = self.Get()) p->OnClicpMove();
    };
}

void ShenQiFilterPanel::ShowPosBar() {
    if (EndlessScrollView* strip = tabScrollView.Get()) {
        // Filling the strip moves its clip; that is no choice of the player's.
        buildingTabs_ = true;
        strip->Remove();
        for (int32_t pos : ShenQiHeroPosBar::kTabs)
            strip->AddChild(pos == -2 ? ShenQiHeroPosBar::kEmptyTemplate : ShenQiHeroPosBar::kTemplate,
                            SelectDataCallBack{pos, RefCallback(this, &ShenQiFilterPanel::ChangeSelect)});
        strip->Init();
        strip->MoveToIndex(0);
        buildingTabs_ = false;
    }
    // Runs after the flag is cleared and selects -1 directly, which also fills the grid for the
    // first time.
    SpringOnFinished(-1);
}

// Makes `pos` the choice, marks the tabs and refills the grid. The chosen tab's y is remembered
// because ChangeSelect measures its scroll distance from it.
void ShenQiFilterPanel::SpringOnFinished(int32_t pos) {
    nowSortPos = pos;
    if (EndlessScrollView* strip = tabScrollView.Get())
        for (auto& b : strip->bars)
            if (auto* tab = dynamic_cast<ShenQiHeroPosBar*>(b.Get())) {
                tab->SetSelect(nowSortPos);
                if (tab->pos == pos) nowPos_y = tab->gameObject()->localPosition().y;
            }
    UpdateHero();
}

void ShenQiFilterPanel::ChangeSelect(const EventParam& y) {
    const int* p = std::any_cast<int>(&y);
    EndlessScrollView* strip = tabScrollView.Get();
    if (!p || !strip) return;
    // Scrolls by the difference between the tapped height and the chosen tab's: -120 against -40
    // moves the strip by -80. The choice is left to OnClicpMove, which runs as the clip moves.
    strip->SpringOffset({0, float(*p) - nowPos_y}, 0.3f);
}

void ShenQiFilterPanel::OnClicpMove() {
    EndlessScrollView* strip = tabScrollView.Get();
    if (buildingTabs_ || !strip || !tsSelect) return;
    const plat::Vec3 marker = tsSelect->WorldPosition();
    const ShenQiHeroPosBar* nearest = nullptr;
    float best = 999999;
    for (auto& b : strip->bars) {
        const auto* tab = dynamic_cast<const ShenQiHeroPosBar*>(b.Get());
        if (!tab || !tab->gameObject()->activeInHierarchy()) continue;
        const plat::Vec3 w = tab->gameObject()->WorldPosition();
        const float d = std::sqrt((w.x - marker.x) * (w.x - marker.x) + (w.y - marker.y) * (w.y - marker.y) +
                                  (w.z - marker.z) * (w.z - marker.z));
        if (d < best) {
            nearest = tab;
            best = d;
        }
    }
    // Comparing with nowSortPos keeps the grid from being rebuilt on every clip movement. The -2
    // entries are blank spacers; when one is nearest, the previous choice stays.
    if (nearest && nearest->pos != nowSortPos && nearest->pos != -2) SpringOnFinished(nearest->pos);
}

void ShenQiFilterPanel::UpdateHero(const EventParam&) {
    EndlessScrollView* grid = huobanScroller.Get();
    if (!grid) return;
    // The offset is read before Remove empties the grid, so that it can be restored once the grid
    // is refilled.
    const plat::Vec2 kept = grid->panel ? grid->panel->clipOffset() : plat::Vec2{};
    grid->Remove();
    FillGrid();
    if (moveToTop) grid->Init();
    else grid->MoveToOffset(kept);
}

void ShenQiFilterPanel::ShowHero(const EventParam&) {
    // Cleared before the refill so that UpdateHero restores the scroll offset and the player keeps
    // their place.
    moveToTop = false;
    UpdateHero();
}
