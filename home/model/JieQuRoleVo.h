#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "home/model/JiaJuVo.h"

// One home of a district (an element of pd 1115 "roles").
struct JieQuRoleVo {
    std::string roleName;
    int32_t pos = 0; // plot 0 to 5
    int32_t homeLevel = 0;
    std::vector<int32_t> useJiaJus;
    std::vector<int32_t> nongtianLevels;
    std::vector<std::string> ntRewards;
    int32_t feiqiuLevel = 0;
    int32_t chongwuLevel = 0;
    std::vector<int64_t> ntEndTimes;
    std::vector<int32_t> useJiaJuX, useJiaJuY, useJiaJuR;
    std::vector<JiaJuVo> useJiaJuList;

    // Throws MessageError when a key is missing or of another type.
    void Update(const nlohmann::json& object);
    std::vector<JiaJuVo> GetUsedJiaJuVosByType(int32_t type) const;
};
