/*
 * Collects the artifact rows once at start and draws them twice: as cards in Show and as grid rows
 * of five in FillGrid. State messages go through Redraw, which rebuilds both so that their badges
 * agree. Tapping a grid cell calls MoveList to bring the matching card into view, while opening
 * with an argument scrolls and routes in one step.
 */
#include "herocraft/artifact/ShenQiListPanel.h"

#include <algorithm>

#include "herocraft/artifact/ShenQiBadge.h"
#include "herocraft/artifact/ShenQiHeroBar.h"
#include "herocraft/artifact/ShenQiListBar.h"
#include "herocraft/artifact/ShenQiModel.h"
#include "herocraft/artifact/ShenQiTables.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticShenQiPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/UIManager.h"

void ShenQiListPanel::Start() {
    BasePanel::Start();
    // The list holds pointers into the table in table order. That order is also the card order,
    // which MoveList relies on to turn an index into an offset.
    shenqiList.clear();
    if (const auto* all = ShenQiTables::All())
        for (const StaticShenQiVo& row : *all)
            if (row.templateId > 3) shenqiList.push_back(&row);
    Layout(0, nullptr);
    HookTabs();
    for (int pd : {ShenQiModel::kPd, ShenQiModel::kTaskPd, ShenQiModel::kMainPd})
        listeners_.Add(pd, RefCallback(this, &ShenQiListPanel::Redraw));
    Show(EventParam());
    ShowPosBar();
}

// Listeners go first, so no state message can redraw the panel while it is torn down. The four
// artifact screens and task panels are destroyed along with it.
void ShenQiListPanel::OnDestroyed() {
    listeners_.RemoveAll();
    if (UIManager* ui = UIManager::instance)
        for (PANEL_ID id : {PANEL_ID::ShenQiMainPanel, PANEL_ID::ShenQiPanel, PANEL_ID::ShenQiTaskMainPanel, PANEL_ID::ShenQiTaskPanel})
            ui->Destroy(id);
    BasePanel::OnDestroyed();
}

void ShenQiListPanel::Redraw(const EventParam&) {
    Show(EventParam());
    ShowHero();
}

void ShenQiListPanel::Show(const EventParam&) {
    EndlessScrollView* strip = scroller.Get();
    if (!strip) return;
    // The offset has to be read before Remove empties the strip; restoring it afterwards keeps the
    // player's place across a state message.
    const plat::Vec2 kept = strip->panel ? strip->panel->clipOffset() : plat::Vec2{};
    strip->Remove();
    for (const StaticShenQiVo* row : shenqiList) strip->AddChild(ShenQiListBar::kTemplate, std::any(row));
    strip->MoveToOffset(kept);
}

void ShenQiListPanel::MoveList(const EventParam& templateId) {
    // any_cast needs the exact type, so the sender must pass an int, as the hero cell's callback
    // does; other content is ignored.
    if (const int* id = std::any_cast<int>(&templateId)) MoveList(int32_t(*id));
}

void ShenQiListPanel::MoveList(int32_t templateId) {
    const auto it = std::find_if(shenqiList.begin(), shenqiList.end(),
                                 [templateId](const StaticShenQiVo* r) { return r->templateId == templateId; });
    const float index = float(it - shenqiList.begin());
    // Card 0 sits at offset -288, and card 3 at -288 + 192 * 3 = 288.
    if (EndlessScrollView* strip = scroller.Get()) strip->MoveToOffset({-288 + kCardPitch * index, 0});
}

void ShenQiListPanel::OnRecord(const ShenQiListArgs& record) {
    OpenShenQi(record.templateId);
}

void ShenQiListPanel::OpenShenQi(int32_t templateId) {
    MoveList(templateId);
    ShenQiBadges::Route(templateId);
}

void ShenQiListPanel::FillGrid() {
    EndlessScrollView* grid = huobanScroller.Get();
    std::vector<const StaticShenQiVo*> shown;
    for (const StaticShenQiVo* row : shenqiList)
        if (Matches(row->templateId, nowSortPos)) shown.push_back(row);
    // Seven matching rows give two bars: the first is full, the second has two artifacts and three
    // nulls, which hide their cells.
    for (size_t at = 0; at < shown.size(); at += 5) {
        ShenQiHeroBar::Row r;
        for (size_t k = at; k < at + 5; ++k) r.group.push_back(k < shown.size() ? shown[k] : nullptr);
        r.callBack = RefCallback(this, &ShenQiListPanel::MoveList);
        grid->AddChild(ShenQiHeroBar::kTemplate, std::any(r));
    }
}
