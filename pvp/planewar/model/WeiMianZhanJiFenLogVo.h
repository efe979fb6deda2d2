#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "pvp/planewar/model/WeiMianZhanRoleVo.h"

// One selection day of the score report (pd 1145): position n-1 holds difficulty n.
class WeiMianZhanJiFenLogVo {
public:
    void Update(const nlohmann::json& msg);

    int32_t day = 0;
    std::vector<std::shared_ptr<WeiMianZhanRoleVo>> camp1, camp2;
};
