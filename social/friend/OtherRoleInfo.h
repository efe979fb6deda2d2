#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/BasePacket.h"

class HeroVo;

// The last other player whose details arrived, refilled in place by each answer.
class OtherRoleInfo {
public:
    static constexpr int kPd = 1071;

    int32_t templateId = 0;
    std::string roleId;
    std::string roleName;
    int32_t level = 0;
    int32_t zhuanshen = 0;
    int32_t zhanli = 0;
    std::vector<std::shared_ptr<HeroVo>> heros;
    std::vector<int32_t> poses;

    // A hero that does not read is logged and skipped.
    void Update(const nlohmann::json& obj);
};

// Asks for another player's details by role name; answered by pd 1071.
class OtherRoleInfoPacket : public BasePacket {
public:
    OtherRoleInfoPacket() { pktId = 47; }
    nlohmann::ordered_json GetData() override;

    std::string roleName;
};
