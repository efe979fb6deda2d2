/*
 * Lists the unclaimed daily tasks and rebuilds the list whenever a task update is announced.
 * ListedTasks filters and sorts a copy of the pool's tasks, and ShowView hands the result to the
 * list.
 */
#include "minigame/run/FeiJiPausePanel.h"

#include <algorithm>

#include "core/GameEventTypeDefine.h"
#include "minigame/FeiJiUi.h"
#include "minigame/data/FeiJiDataPool.h"
#include "minigame/data/FeiJiTaskTool.h"
#include "minigame/run/FeiJiBattlePanel.h"

void FeiJiPausePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("endlessScrollView", endlessScrollView);
    v.Field("ifScroll", ifScroll);
}

void FeiJiPausePanel::Start() {
    BasePanel::Start();
    listeners_.Add(GameEventTypeDefine::FeiJiUpdateTask, RefCallback(this, &FeiJiPausePanel::ShowView));
    ShowView();
}

void FeiJiPausePanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void FeiJiPausePanel::ClickCloseBg(plat::GameObject* goObj) {
    FeiJiBattlePanel* run = FeiJiBattlePanel::instance;
    // While a run is in progress, closing ends the run and skips the base panel's own close
    // handling.
    if (run && run->gameStart && !run->gameEnd) run->GameEnd();
    else BasePanel::ClickCloseBg(goObj);
}

int FeiJiPausePanel::SortTask(const FeiJiTaskVo& task1, const FeiJiTaskVo& task2) {
    return FeiJiTaskTool::SortTask(task1, task2, false);
}

std::vector<std::shared_ptr<FeiJiTaskVo>> FeiJiPausePanel::ListedTasks() {
    const FeiJiDataPool* pool = FeiJiDataPool::instance;
    if (!pool) return {};
    std::vector<std::shared_ptr<FeiJiTaskVo>> tasks = pool->everyDayTaskModel.cells;
    // Null entries must go before sorting, because the comparison dereferences both tasks. Tasks
    // without a table row go too.
    std::erase_if(tasks, [](const auto& t) { return !t || t->reward || !FeiJiTaskTool::Row(t->taskId); });
    // A negative result puts the first task ahead; tasks that compare equal keep the pool's order.
    std::stable_sort(tasks.begin(), tasks.end(), [](const auto& a, const auto& b) { return SortTask(*a, *b) < 0; });
    return tasks;
}

void FeiJiPausePanel::ShowView(const EventParam&) {
    Dispatch("ShowView", [this] {
        FeiJiUi::RebuildList(endlessScrollView.Get(), kBar, ListedTasks(), ifScroll);
    });
}
