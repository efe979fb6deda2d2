#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

// One battle-day log entry (an element of pd 1125's "als"); `index` asks for its replay.
class ZhenYingLogVo {
public:
    void Update(const nlohmann::json& e);

    int32_t index = 0;
    std::string attackRoleName;
    std::string defenceRoleName;
    int32_t winCamp = 0; // 1 the attacker won, otherwise the defender
    int32_t liansheng = 0;
    bool rank = false;
    int64_t time = 0;
    bool zj = false;
    int32_t attackRoleTId = 0;
    int32_t defenceRoleTId = 0;
};
