#pragma once
#include <nlohmann/json_fwd.hpp>

#include <vector>

#include "shop/achievement/AchievementVo.h"

// The task-style achievement list of pd 1039. Stored as the server sends it; no screen reads
// it, the achievement screens go by the step progress of pd 1085.
class AchievementModel {
public:
    static constexpr int kPd = 1039;

    void Update(const nlohmann::json& msg);

    std::vector<AchievementVo> cells;
    bool tip = false;
};
