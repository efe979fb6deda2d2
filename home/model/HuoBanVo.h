#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// A hero at work in the home.
struct HuoBanVo {
    static constexpr int32_t kZhuWu = 1, kNongTian = 2, kFeiQiu = 3, kChongWu = 4;

    int32_t buildType = 0; // 1 main house, 2 a field, 3 the monument, 4 the pet house
    int32_t param = 0;     // the field number, for kind 2 only
    int32_t hbIndex = 0;   // owned hero index
    int64_t startTime = 0;
    int32_t templateId = 0;

    // Throws MessageError when a key is missing or of another type.
    void Update(const nlohmann::json& object);
};
