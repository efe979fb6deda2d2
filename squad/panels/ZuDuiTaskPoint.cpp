/*
 * Decides the task dot from the squad's tasks, stopping at the first that lights it; outside a
 * squad it stays dark.
 */
#include "squad/panels/ZuDuiTaskPoint.h"

#include <algorithm>

#include "squad/model/ZuDuiModel.h"

bool ZuDuiTaskPoint::Lit(const ZuDuiModel& m, int64_t now) {
    if (!m.InSquad()) return false;
    for (const ZuDuiTaskVo& t : m.cells) {
        if (std::find(t.workHeros.begin(), t.workHeros.end(), 0) != t.workHeros.end()) return true;
        if (!t.reward && t.endTime < now) return true;
    }
    return false;
}
