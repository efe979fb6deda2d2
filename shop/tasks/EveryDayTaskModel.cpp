/*
 * Turns each task message into the current list of tasks and chests, and answers lookups on it.
 * Update replaces the list and sets tip, judging each entry with Finished against the static
 * table.
 */
#include "shop/tasks/EveryDayTaskModel.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEveryDayTaskPool.h"

EveryDayTaskModel* EveryDayTaskModel::Current() {
    DataPool* p = DataPool::instance;
    return p ? p->everyDayTaskModel.get() : nullptr;
}

bool EveryDayTaskModel::Finished(const EveryDayTaskVo& vo, const StaticEveryDayTaskPool* table) {
    const StaticEveryDayTaskVo* row = table ? table->GetStaticDataVo(vo.taskId) : nullptr;
    // Reaching the target is enough: with needTimes 5, counts of 5 and 6 are finished and 4 is
    // not.
    return row && vo.complateTimes >= row->needTimes;
}

void EveryDayTaskModel::Update(const nlohmann::json& msg) {
    tip = false;
    const nlohmann::json* tasks = msg.is_object() ? plat::GetArray(msg, "task") : nullptr;
    if (!tasks) plat::Log::Error("EveryDayTaskModel: pd 1033 without a list \"task\"; no tasks until the next message");
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticEveryDayTaskPool* table = t ? t->staticEveryDayTaskPool.get() : nullptr;
    // Entries are gathered here and moved into cells at the end; a message without a list
    // therefore leaves cells empty and tip false.
    std::vector<EveryDayTaskVo> next;
    if (tasks) {
        for (const nlohmann::json& e : *tasks) {
            if (!e.is_object()) {
                plat::Log::Error("EveryDayTaskModel: pd 1033 task that is not an object skipped: " + e.dump());
                continue;
            }
            EveryDayTaskVo vo;
            vo.Update(e);
            if (!tip && Finished(vo, table)) tip = true;
            next.push_back(vo);
        }
    }
    cells = std::move(next);
}

std::vector<EveryDayTaskVo> EveryDayTaskModel::GetTask() const {
    std::vector<EveryDayTaskVo> out;
    for (const EveryDayTaskVo& vo : cells)
        if (vo.taskId <= kLastTaskId) out.push_back(vo);
    return out;
}

// The pointer leads into cells, so it must not be kept past the next Update; copy the entry
// instead.
const EveryDayTaskVo* EveryDayTaskModel::GetTaskById(int32_t id) const {
    for (const EveryDayTaskVo& vo : cells)
        if (vo.taskId == id) return &vo;
    return nullptr;
}
