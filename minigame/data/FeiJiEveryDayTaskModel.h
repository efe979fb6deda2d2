#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "minigame/data/FeiJiTaskVo.h"

// The daily tasks in order of first arrival; a task once sent stays until the data is reset.
// Records are updated in place, so a screen holding one sees later values.
class FeiJiEveryDayTaskModel {
public:
    // Applies "taskData" (an array of task objects); elements that are no object are logged and
    // skipped. Raises nothing: the data root raises FeiJiUpdateTask once after it.
    void Update(const nlohmann::json& taskData);
    FeiJiTaskVo* GetTaskById(int32_t id) const;

    std::vector<std::shared_ptr<FeiJiTaskVo>> cells;
};
