#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "home/model/JieQuRoleVo.h"

// The district of a street shown last (pd 1115): its six plots' homes.
class JieQuModel {
public:
    static constexpr int kPd = 1115;

    int32_t jieIndex = 0; // street 1 to 4
    int32_t quIndex = 0;
    std::string quName;
    std::vector<JieQuRoleVo> roleVos;

    // Reads the whole message first; a bad key throws MessageError and changes nothing.
    void Update(const nlohmann::json& message);
    // The first home on that plot, or none. Valid until the next Update.
    const JieQuRoleVo* GetJieQuByPos(int32_t pos) const;

    static JieQuModel* Current();
};
