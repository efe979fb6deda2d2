/*
 * Lists the daily tasks, finished or claimed ones first, and redraws whenever the task update
 * event arrives. Each redraw sorts the pool's tasks, copies them, drops those that cannot be shown
 * and rebuilds the scroll list from the rest. It also serves a paused run, where the close button
 * is hidden.
 */
#include "minigame/panels/FeiJiEveryDayTaskPanel.h"

#include <algorithm>

#include "core/GameEventTypeDefine.h"
#include "minigame/FeiJiUi.h"
#include "minigame/data/FeiJiDataPool.h"
#include "minigame/data/FeiJiTaskTool.h"
#include "minigame/run/FeiJiBattlePanel.h"

void FeiJiEveryDayTaskPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("endlessScrollView", endlessScrollView);
    v.Field("btnClose", btnClose);
    v.Field("ifScroll", ifScroll);
}

void FeiJiEveryDayTaskPanel::Start() {
    BasePanel::Start();
    listeners_.Add(GameEventTypeDefine::FeiJiUpdateTask, RefCallback(this, &FeiJiEveryDayTaskPanel::ShowView));
    ShowView();
}

void FeiJiEveryDayTaskPanel::OnDestroyed() {
    // Removed before the base class tears down, so no task update reaches a panel that is going
    // away.
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

int FeiJiEveryDayTaskPanel::SortTask(const FeiJiTaskVo& a, const FeiJiTaskVo& b) {
    // Passing true keeps a claimed task in the finished group even if its progress is below the
    // target.
    return FeiJiTaskTool::SortTask(a, b, true);
}

bool FeiJiEveryDayTaskPanel::RunPaused() {
    return FeiJiBattlePanel::instance && FeiJiBattlePanel::instance->gamePause;
}

void FeiJiEveryDayTaskPanel::ShowView(const EventParam&) {
    Dispatch("ShowView", [this] {
        FeiJiDataPool* pool = FeiJiDataPool::instance;
        if (pool) {
            auto& tasks = pool->everyDayTaskModel.cells;
            // Sorts the pool's own vector, so its other readers see the new order too.
            std::stable_sort(tasks.begin(), tasks.end(), [](const auto& a, const auto& b) {
                return a && b && SortTask(*a, *b) < 0;
            });
            std::vector<std::shared_ptr<FeiJiTaskVo>> rows = tasks;
            // Filtered in the copy only: tasks without a table row stay in the pool but get no
            // bar.
            std::erase_if(rows, [](const auto& t) { return !t || !FeiJiTaskTool::Row(t->taskId); });
            FeiJiUi::RebuildList(endlessScrollView.Get(), kBar, rows, ifScroll);
        }
        if (RunPaused())
            if (plat::GameObject* b = btnClose.Get()) b->SetActive(false);
    });
}
