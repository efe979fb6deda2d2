/*
 * Fills a scroll list with one bar per task row and rebuilds it on each task push. Start sizes the
 * list first, then subscribes and draws once by hand, so the panel has content before any push
 * arrives. Redraw takes the order from SortedRows, which joins the static table with the states in
 * the model.
 */
#include "pvp/campwar/panels/ZhenYingZhanTaskPanel.h"

#include <algorithm>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/widgets/UIPanel.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "pvp/campwar/panels/ZhenYingZhanTaskBar.h"
#include "pvp/campwar/panels/ZhenYingZhanUi.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticZhenYingZhanTaskPool.h"
#include "ui/lists/EndlessScrollView.h"

namespace {
// A null object counts as 0, so a marker without a parent is measured from its own position alone.
float LocalY(const plat::GameObject* go) { return go ? go->localPosition().y : 0.0f; }

// 0 unreported, 1 claimable, 2 in progress, 3 claimed.
int OrderClass(const StaticZhenYingZhanTaskVo& row, const ZhenYingModel* m) {
    const ZhenYingTaskVo* state = m ? m->GetZhenYingTaskVo(row.id) : nullptr;
    // A missing model lands here for each row too; all rows then tie and the table order stands.
    if (!state) return 0;
    // Tested before the progress, because a claimed task whose count still meets its target would
    // otherwise sort as claimable.
    if (state->hadGetReward) return 3;
    return state->num >= row.targetNum ? 1 : 2;
}
} // namespace

void ZhenYingZhanTaskPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("myScroller", myScroller);
    v.Field("topPoint", topPoint);
    v.Field("btmPoint", btmPoint);
}

void ZhenYingZhanTaskPanel::Start() {
    BasePanel::Start();
    Layout();
    listeners_.Add(ZhenYingModel::kPdTask, RefCallback(this, &ZhenYingZhanTaskPanel::Redraw));
    Redraw();
}

// The list fills the room between the two markers when the template gives both.
void ZhenYingZhanTaskPanel::Layout() {
    plat::GameObject* top = topPoint.Get();
    plat::GameObject* btm = btmPoint.Get();
    EndlessScrollView* list = myScroller.Get();
    if (!top || !btm || !list || !list->panel) return;
    // Each marker's height is its parent's y plus its own. With a top of 300 - 20 = 280 and a
    // bottom of -300 + 10 = -290, h is 570 and the list's centre lands at 280 - 285 = -5.
    const float h = (LocalY(top->parent()) + LocalY(top)) - (LocalY(btm->parent()) + LocalY(btm));
    plat::UIPanel* clip = list->panel.Get();
    // Only the height changes; the width is carried over from the present region.
    clip->SetBaseClipRegion({0, 0, clip->baseClipRegion().z, h});
    plat::Vec3 at = list->gameObject()->localPosition();
    // Centred between the markers: the list's clip is centred on its object.
    at.y = LocalY(top->parent()) + LocalY(top) - h * 0.5f;
    list->gameObject()->SetLocalPosition(at);
    list->Resize();
}

std::vector<const StaticZhenYingZhanTaskVo*> ZhenYingZhanTaskPanel::SortedRows() {
    std::vector<const StaticZhenYingZhanTaskVo*> rows;
    const StaticDataPool* t = StaticDataPool::instance;
    if (!t || !t->staticZhenYingZhanTaskPool) return rows;
    // The loop variable must stay a reference: the pointers go into the table's own storage, and a
    // copy would leave them dangling.
    for (const StaticZhenYingZhanTaskVo& r : t->staticZhenYingZhanTaskPool->datapool) rows.push_back(&r);
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    // Classes 2, 0, 1, 0 in table order come out as rows 2, 4, 3, 1; a plain sort could swap rows
    // 2 and 4.
    std::stable_sort(rows.begin(), rows.end(), [m](const auto* a, const auto* b) { return OrderClass(*a, m) < OrderClass(*b, m); });
    return rows;
}

void ZhenYingZhanTaskPanel::Redraw(const EventParam&) {
    Dispatch("Redraw", [&] {
        EndlessScrollView* list = myScroller.Get();
        if (!list) return;
        // The old bars go before the new ones are added, and Init follows once the whole set is
        // in.
        list->Remove();
        for (const StaticZhenYingZhanTaskVo* row : SortedRows()) list->AddChild(ZhenYingZhanTaskBar::kTemplate, row);
        list->Init();
    });
}

void ZhenYingZhanTaskPanel::OnDestroyed() {
    listeners_.RemoveAll();
    // Sent before the base teardown, with this panel's object as the argument.
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::CloseMainBtns, EventParam(gameObject()));
    BasePanel::OnDestroyed();
}
