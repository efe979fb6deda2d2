#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "squad/model/ZuDuiRoleVo.h"

// The player's own squad (pd 1068); id -1 while the player has none.
struct ZuDuiInfoVo {
    int32_t id = -1;
    std::string name;
    std::string desc;
    int32_t totalDamage = 0;
    std::string leaderId;
    std::vector<ZuDuiRoleVo> roles;
    std::vector<ZuDuiRoleVo> requests;
    std::vector<std::string> inoutLog;
    std::vector<std::string> damageLog;
    std::vector<std::string> guanli;
    int64_t changeLeadTime = 0; // stored minus one day, like every squad cooldown
    int64_t forceOutTime = 0;
    int32_t shenHeType = 0;

    // Reads the whole message first: a missing or mistyped required key throws MessageError and
    // changes nothing; a bad member, applicant or log element is skipped and logged.
    void Update(const nlohmann::json& msg);
    // The first member flagged leader; none when no member is.
    const ZuDuiRoleVo* GetLeader() const;
    bool IsGuanLi(const std::string& roleId) const;
};
