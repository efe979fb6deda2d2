#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

// One ranked role of the mini-game's distance ranking.
struct FeiJiRankRoleVo {
    int32_t rank = 0;
    int32_t templateId = 0; // hero template of the head picture
    std::string roleId;
    std::string roleName;
    float distance = 0; // sent as a whole number of metres

    // Copies the five keys present; a key of the wrong type is logged and keeps its value.
    void Update(const nlohmann::json& obj);
};
