/*
 * Feeds the awakening table to two lists: Show fills the strip with every row, FillGrid fills the
 * grid with the rows passing the filter. Start lays out the panel and subscribes before the first
 * draw, and each awakening message then goes through Redraw. Both lists receive pointers into the
 * table, not copies.
 */
#include "herocraft/awaken/JueXingListPanel.h"

#include "core/Opcodes.h"
#include "herocraft/awaken/JueXingHeroBar.h"
#include "herocraft/awaken/JueXingListBar.h"
#include "herocraft/awaken/JueXingModel.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"

namespace {
// Null when the tables are not there, in which case both fill methods return and leave their lists
// alone.
const std::deque<StaticJueXingVo>* Rows() {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticJueXingPool ? &t->staticJueXingPool->datapool : nullptr;
}
} // namespace

void JueXingListPanel::Fields(plat::FieldVisitor& v) {
    ShenQiFilterPanel::Fields(v);
    v.Field("bgSprite", bgSprite);
}

void JueXingListPanel::Start() {
    BasePanel::Start();
    Layout(307, bgSprite.Get());
    HookTabs();
    listeners_.Add(Opcodes::RESPONSE_JUEXING, RefCallback(this, &JueXingListPanel::Redraw));
    Show(EventParam());
    ShowPosBar();
}

void JueXingListPanel::OnDestroyed() {
    listeners_.RemoveAll();
    // The awakening panel opened from this list is closed along with it.
    if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::JueXingPanel);
    BasePanel::OnDestroyed();
}

void JueXingListPanel::Redraw(const EventParam&) {
    Show(EventParam());
    ShowHero();
}

void JueXingListPanel::Show(const EventParam&) {
    EndlessScrollView* strip = scroller.Get();
    const auto* rows = Rows();
    if (!strip || !rows) return;
    // The scroll position is saved before Remove and restored after refilling, so a message does
    // not throw the player back to the start.
    const plat::Vec2 kept = strip->panel ? strip->panel->clipOffset() : plat::Vec2{};
    strip->Remove();
    for (const StaticJueXingVo& row : *rows) strip->AddChild(JueXingListBar::kTemplate, std::any(&row));
    strip->MoveToOffset(kept);
}

void JueXingListPanel::FillGrid() {
    EndlessScrollView* grid = huobanScroller.Get();
    const auto* rows = Rows();
    if (!grid || !rows) return;
    std::vector<const StaticJueXingVo*> shown;
    // The filter runs before the rows are cut into fives, so gaps can appear only at the end of
    // the grid.
    for (const StaticJueXingVo& row : *rows)
        if (Matches(row.heroId, nowSortPos)) shown.push_back(&row);
    for (size_t at = 0; at < shown.size(); at += 5) {
        JueXingHeroBar::Row r;
        // A row always gets five places: 12 matches make three rows, the last with two heroes and
        // three nulls that hide their cells.
        for (size_t k = at; k < at + 5; ++k) r.push_back(k < shown.size() ? shown[k] : nullptr);
        grid->AddChild(JueXingHeroBar::kTemplate, std::any(r));
    }
}
