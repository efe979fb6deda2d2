#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

// One player the server lists for the monument.
struct FeiQiuVo {
    std::string roleName;
    int32_t templateId = 0; // hero of the head icon
    int32_t zhuanshen = 0;  // rebirths, shown as a badge
    int32_t level = 0;

    // Throws MessageError when a key is missing or of another type.
    void Update(const nlohmann::json& entry);
};
