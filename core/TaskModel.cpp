/*
 * Rebuilds the whole task list from one message: each object entry becomes a new TaskVo, and the
 * finished list replaces cells in one move.
 */
#include "core/TaskModel.h"

#include <nlohmann/json.hpp>

#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

void TaskVo::Update(const nlohmann::json& obj) {
    plat::GetInt32(obj, "taskId", taskId);
    plat::GetInt32(obj, "times", complateTimes);
}

void TaskModel::Update(const nlohmann::json& obj) {
    std::vector<TaskVo> fresh;
    if (const nlohmann::json* tasks = plat::GetArray(obj, "task")) {
        for (const auto& t : *tasks) {
            if (!t.is_object()) {
                plat::Log::Error("pd 1032: a task entry is not an object; skipped");
                continue;
            }
            TaskVo vo;
            vo.Update(t);
            fresh.push_back(vo);
        }
    }
    // Reached without a task array as well, in which case cells becomes empty.
    cells = std::move(fresh);
}
