#pragma once
#include <cstdint>

// The goal types that count their progress in `param`; every other type counts `num`. Rows,
// tips, red dots and the list order all read this one value, so they agree on a goal.
namespace GoalProgress {
inline bool CountsParam(int32_t activeType) { return activeType == 17 || activeType == 19 || activeType == 28; }
inline int32_t Of(int32_t activeType, int32_t num, int32_t param) { return CountsParam(activeType) ? param : num; }
} // namespace GoalProgress
