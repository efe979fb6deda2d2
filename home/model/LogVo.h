#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

// One diary entry; its time is also its identity.
struct LogVo {
    // 1 a visitor liked the home, 2 the pet came back, 3 the pet found something, 4 a visitor
    // left an item ("name#decorationId").
    static constexpr int32_t kItemLeft = 4;

    int32_t logType = 0;
    int64_t time = 0;
    std::string data;

    // Throws MessageError when "a" or "b" is missing or of another type; "c" may be absent.
    void Update(const nlohmann::json& object);
};
