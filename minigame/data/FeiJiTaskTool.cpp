/*
 * Joins a daily task's progress with its table row to tell whether it is finished, where it sorts
 * and how full its bar is.
 */
#include "minigame/data/FeiJiTaskTool.h"

#include <algorithm>
#include <string>

#include "minigame/data/FeiJiTaskVo.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticFeiJiEveryDayTaskPool.h"

namespace FeiJiTaskTool {

const StaticFeiJiEveryDayTaskVo* Row(int32_t taskId) {
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticFeiJiEveryDayTaskVo* row =
        t && t->staticFeiJiEveryDayTaskPool ? t->staticFeiJiEveryDayTaskPool->GetStaticDataVo(taskId) : nullptr;
    if (!row) plat::Log::Error("FeiJiEveryDayTask: no table row for task " + std::to_string(taskId));
    return row;
}

bool Finished(const FeiJiTaskVo& task) {
    const StaticFeiJiEveryDayTaskVo* row = Row(task.taskId);
    return row && task.param >= row->targetNum;
}

// A task claimed at 1 of 3 ranks with the finished ones only if claimedCounts is set. Each
// comparison looks up both rows, so an unknown task may be logged several times in one sort.
int SortTask(const FeiJiTaskVo& a, const FeiJiTaskVo& b, bool claimedCounts) {
    const bool fa = Finished(a) || (claimedCounts && a.reward);
    const bool fb = Finished(b) || (claimedCounts && b.reward);
    if (fa != fb) return fa ? -1 : 1;
    return a.taskId < b.taskId ? -1 : a.taskId > b.taskId ? 1 : 0;
}

float Ratio(int32_t param, int32_t targetNum) {
    if (targetNum <= 0) return 1.f;
    // 3 of 4 gives 0.75 and 5 of 4 gives 1; there is no lower bound.
    return std::min(float(param) / float(targetNum), 1.f);
}

} // namespace FeiJiTaskTool
