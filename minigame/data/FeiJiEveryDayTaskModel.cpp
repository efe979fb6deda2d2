/*
 * Merges the server's task list into the stored one by task id. Known tasks are updated and new
 * ones appended, so a message may carry just the tasks that changed.
 */
#include "minigame/data/FeiJiEveryDayTaskModel.h"

#include <nlohmann/json.hpp>

#include "minigame/data/FeiJiJson.h"
#include "platform/runtime/Log.h"

void FeiJiTaskVo::Update(const nlohmann::json& t) {
    FeiJiJson::Int(t, "a", taskId, "taskData");
    FeiJiJson::Int(t, "b", param, "taskData");
    FeiJiJson::Bool(t, "c", reward, "taskData");
}

void FeiJiEveryDayTaskModel::Update(const nlohmann::json& taskData) {
    if (!taskData.is_array()) {
        FeiJiJson::LogBad("dataMap", "taskData", "an array");
        return;
    }
    for (size_t i = 0; i < taskData.size(); ++i) {
        const nlohmann::json& t = taskData[i];
        // The id is read ahead of the other fields because it decides which record they go to.
        // With task 3 stored, a message with 3 and 7 updates 3 and appends 7.
        int32_t id = 0;
        if (!t.is_object() || !FeiJiJson::Int(t, "a", id, "taskData")) {
            plat::Log::Error("pd 2004: taskData[" + std::to_string(i) + "] has no task id, skipped");
            continue;
        }
        FeiJiTaskVo* task = GetTaskById(id);
        // Each record has its own allocation, so this pointer and those held elsewhere survive the
        // vector growing.
        if (!task) task = cells.emplace_back(std::make_shared<FeiJiTaskVo>()).get();
        task->Update(t);
    }
}

FeiJiTaskVo* FeiJiEveryDayTaskModel::GetTaskById(int32_t id) const {
    for (const auto& t : cells)
        if (t->taskId == id) return t.get();
    return nullptr;
}
