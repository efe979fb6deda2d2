/*
 * Redraws the daily task screen from the model: the chests, the sorted task list and the points
 * bar. ShowView does this once at start and again on each RESPONSE_EVERYDAYTASK event. It reads
 * EveryDayTaskModel and the static table afresh each time, so the panel keeps no task data of its
 * own.
 */
#include "shop/tasks/EverydayTaskPanel.h"

#include <algorithm>

#include "core/Opcodes.h"
#include "platform/runtime/Log.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "shop/activity/ActivityUi.h"
#include "shop/tasks/EveryDayTaskModel.h"
#include "shop/tasks/EverydayTaskBar.h"
#include "shop/tasks/EverydayTaskBox.h"
#include "startup/PlatConfig.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEveryDayTaskPool.h"
#include "ui/lists/EndlessScrollView.h"

namespace {
const StaticEveryDayTaskPool* Table() {
    const StaticDataPool* t = StaticDataPool::instance;
    return t ? t->staticEveryDayTaskPool.get() : nullptr;
}
} // namespace

void EverydayTaskPanel::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("scroller", scroller);
    v.Field("box", box);
    v.Field("progress", progress);
}

void EverydayTaskPanel::Start() {
    listeners_.Add(Opcodes::RESPONSE_EVERYDAYTASK, CallBackFunctionWithObject(this, &EverydayTaskPanel::ShowView));
    // Draws what the model already holds, without waiting for the next event.
    ShowView();
}

void EverydayTaskPanel::OnDestroyed() {
    ActivityUi::RaiseCloseMainBtns(gameObject());
    // Removes the callbacks bound to this object, so that no later event reaches it after it is
    // gone.
    listeners_.RemoveAll();
}

// Finished tasks come first, then lower ids. With 5 and 7 finished and 3 not, the order is 5, 7,
// 3.
bool EverydayTaskPanel::SortTask(const EveryDayTaskVo& a, const EveryDayTaskVo& b) {
    const StaticEveryDayTaskPool* t = Table();
    const bool fa = EveryDayTaskModel::Finished(a, t), fb = EveryDayTaskModel::Finished(b, t);
    if (fa != fb) return fa;
    return a.taskId < b.taskId;
}

float EverydayTaskPanel::PointsFill() {
    const EveryDayTaskModel* m = EveryDayTaskModel::Current();
    const EveryDayTaskVo* points = m ? m->GetTaskById(kPointsChest) : nullptr;
    // A chest the model does not list counts as a full bar, since a claimed chest leaves the list.
    // Otherwise half of kPointsTarget gives 0.5, and progress beyond the target is held at 1.
    return points ? std::clamp(float(points->complateTimes) / kPointsTarget, 0.0f, 1.0f) : 1.0f;
}

void EverydayTaskPanel::ShowView(const EventParam&) {
    PATCH_HOOK("EverydayTaskPanel.ShowView", this);
    const StaticEveryDayTaskPool* table = Table();
    for (size_t i = 0; i < box.size(); ++i) {
        // The order of box decides the chest: index 0 is id 1001 and index 3 is id 1004.
        const int32_t id = EveryDayTaskModel::kFirstChest + int32_t(i);
        if (EverydayTaskBox* b = box[i].Get()) b->Create(table ? table->GetStaticDataVo(id) : nullptr);
    }
    const EveryDayTaskModel* m = EveryDayTaskModel::Current();
    std::vector<EveryDayTaskVo> tasks = m ? m->GetTask() : std::vector<EveryDayTaskVo>{};
    std::stable_sort(tasks.begin(), tasks.end(), &EverydayTaskPanel::SortTask);
    if (EndlessScrollView* list = scroller.Get()) {
        const plat::UIPanel* clip = list->panel.Get();
        // Read before Remove and put back after Init, so a refresh keeps the player's scroll
        // position instead of starting the list anew.
        const plat::Vec2 offset = clip ? clip->clipOffset() : plat::Vec2{};
        list->Remove();
        const bool share = PlatConfig::ShowShare();
        for (const EveryDayTaskVo& task : tasks) {
            // The share task is left out without a log entry when sharing is off, unlike a task
            // with no row.
            if (task.taskId == EverydayTaskBar::kShareTask && !share) continue;
            // EverydayTaskBar stops drawing early when its row is missing, so such a task must not
            // get a bar.
            if (!table || !table->GetStaticDataVo(task.taskId)) {
                plat::Log::Error("EverydayTaskPanel: task " + std::to_string(task.taskId) + " has no row; not listed");
                continue;
            }
            list->AddChild(kBarTemplate, task);
        }
        list->Init();
        list->MoveToOffset(offset);
    }
    if (plat::UISprite* fill = progress.Get()) {
        // The template's format keeps "type" for the component's name: the bar fills itself.
        fill->SetType(plat::SpriteType::Filled);
        fill->SetFillAmount(PointsFill());
    }
}
