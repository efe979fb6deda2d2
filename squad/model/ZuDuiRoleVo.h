#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>

// One member or applicant of the own squad (an element of pd 1068 "f" or "g").
struct ZuDuiRoleVo {
    std::string roleId;
    std::string name;
    int32_t level = 0;
    int32_t zhanli = 0;
    int32_t templateId = 0;
    int32_t totalDamage = 0;
    int32_t todayDamage = 0;
    int32_t mapId = 1;
    bool online = false;
    bool leader = false; // roleId equals the squad's leader id
    int32_t zhuansheng = 0;
    int32_t lastDayTaskNum = 0;
    int64_t lastLoginTm = 0;
    int32_t roleDamage = 0;

    // Throws MessageError on a missing or mistyped key; the record is then left as it was.
    void Update(const nlohmann::json& msg, const std::string& leaderId);
    // The element as a record, none (logged) when it does not read.
    static std::optional<ZuDuiRoleVo> Parse(const nlohmann::json& msg, const std::string& leaderId);
};
