#pragma once
#include <cstdint>

class ZuDuiModel;

// The task dot of the adventure screen and the boss panel: a task with an empty place, or one
// finished whose reward waits.
struct ZuDuiTaskPoint {
    static bool Lit(const ZuDuiModel& m, int64_t now);
};
