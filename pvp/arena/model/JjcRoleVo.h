#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

// One opponent the arena offers.
struct JjcRoleVo {
    int32_t templateId = 0; // hero template of the head picture
    std::string roleId;
    std::string roleName;
    int32_t level = 0;
    int32_t jjJifen = 0;
    int32_t zhanli = 0;
    std::vector<int32_t> heroIds; // line-up order; may hold the main role 80000001
    int32_t zhuanshen = 0;

    // A key of the wrong type is logged and keeps its default; "zhuanshen" may be absent.
    void Update(const nlohmann::json& msg);
};
