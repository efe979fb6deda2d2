#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// One daily task of the mini-game as the server keeps it.
struct FeiJiTaskVo {
    int32_t taskId = 0;  // "a", the row of the task table
    int32_t param = 0;   // "b" progress
    bool reward = false; // "c" claimed

    // Copies the keys present; a key of the wrong type is logged and keeps its value.
    void Update(const nlohmann::json& task);
};
