#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// One camp-war task state (an element of pd 1123's "als").
class ZhenYingTaskVo {
public:
    void Update(const nlohmann::json& e);

    int32_t id = 0;
    int32_t num = 0;
    int32_t param = 0;
    bool hadGetReward = false;
};
