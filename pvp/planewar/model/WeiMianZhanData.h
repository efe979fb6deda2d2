#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "pvp/planewar/model/WeiMianZhanRoleVo.h"

// The player's own plane-war season (pd 1134).
class WeiMianZhanData {
public:
    // Throws MessageError on a missing or ill-typed key; callers read into a fresh record.
    void Update(const nlohmann::json& msg);

    std::vector<int32_t> dw1, dw2, dw3;
    std::vector<int32_t> dwx1, dwx2, dwx3;
    std::vector<int32_t> dwj1, dwj2, dwj3;
    bool baoming = false;
    int32_t zhenying = 0;
    int32_t jifen = 0;
    int32_t battleTime = 0;
    std::vector<int32_t> jifens; // in the order of roles
    std::vector<int32_t> rewards;
    int32_t jifen1 = 0, jifen2 = 0;
    int32_t day = 0;
    bool open = false;
    int32_t zl1 = 0, zl2 = 0, zl3 = 0;
    std::vector<std::shared_ptr<WeiMianZhanRoleVo>> roles;
    std::vector<std::shared_ptr<WeiMianZhanRoleVo>> rolesSelf;
    int32_t index = 1;
    int32_t tiaozhengcishu = 0;
};
