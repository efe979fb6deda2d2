#pragma once
#include <cstdint>

struct FeiJiTaskVo;
struct StaticFeiJiEveryDayTaskVo;

// What the task list and the pause list both read of a daily task.
namespace FeiJiTaskTool {
// The task's table row; a task the table does not know is logged once per call and has none.
const StaticFeiJiEveryDayTaskVo* Row(int32_t taskId);
// Progress has reached the target; a task without a row never is.
bool Finished(const FeiJiTaskVo& task);
// Finished before unfinished (`claimedCounts`: a claimed task counts as finished), then the
// lower id; -1, 0 or 1.
int SortTask(const FeiJiTaskVo& a, const FeiJiTaskVo& b, bool claimedCounts);
// param / targetNum capped at 1, in single precision; a target of 0 or less is met at once.
float Ratio(int32_t param, int32_t targetNum);
} // namespace FeiJiTaskTool
