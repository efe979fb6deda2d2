/*
 * Decides whether a button tip may be shown. Check gathers the role's progress and seen tips from
 * the data pool and hands them to Eligible, which works on its arguments alone.
 */
#include "campaign/guide/GuideTipRule.h"

#include <algorithm>

#include "core/DataPool.h"
#include "startup/config/StaticGuideTipPool.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/OpenSystemModel.h"

bool GuideTipRule::Eligible(int32_t id, int32_t level, int guajiLevel, int zhuanshen,
                            const std::vector<int32_t>& openBtns) {
    // Tip 61 or 71 passes at any progress; tip 65 needs a young role, so it is refused at idle
    // level 200 or after one rebirth.
    const bool anyProgress = id < 62 || id == 70 || id == 71 || id == 72;
    const bool young = guajiLevel <= 199 && zhuanshen < 1;
    if (!(anyProgress || young)) return false;
    if (std::find(openBtns.begin(), openBtns.end(), id) != openBtns.end()) return false;
    // Strictly greater: a tip of level 10 first shows at idle level 11.
    return level < guajiLevel;
}

bool GuideTipRule::Check(const GuideTipPanel& tip) {
    const DataPool* pool = DataPool::instance;
    if (!pool || !tip.vo) return false;
    // Stands in for the seen list when there is no model, as Eligible takes the list by reference.
    static const std::vector<int32_t> none;
    const OpenSystemModel* model = pool->openSystemModel.get();
    const int guaji = pool->hooks.guajiLevel ? pool->hooks.guajiLevel() : 0;
    const int zhuanshen = pool->hooks.zhuanshen ? pool->hooks.zhuanshen() : 0;
    return Eligible(tip.vo->id, tip.vo->level, guaji, zhuanshen, model ? model->openBtns : none);
}
