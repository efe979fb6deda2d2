/*
 * Reads one task's state key by key into an object the model has just made, so failed reads leave
 * defaults.
 */
#include "pvp/campwar/model/ZhenYingTaskVo.h"

#include <nlohmann/json.hpp>

#include "pvp/campwar/model/ZhenYingRead.h"

void ZhenYingTaskVo::Update(const nlohmann::json& e) {
    using namespace ZhenYingRead;
    constexpr const char* w = "ZhenYingTaskVo pd 1123";
    Int(e, "a", id, w);
    Int(e, "b", num, w);
    Int(e, "c", param, w);
    Bool(e, "d", hadGetReward, w);
}
