#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hero/model/SimpleHeroVo.h"

// One role as the friend messages describe it.
class FriendVo {
public:
    static constexpr const char* kNoCity = "地区未设置";

    int32_t templateId = 0;
    std::string roleId;
    std::string name;
    int32_t level = 0;
    int32_t zhanli = 0;
    bool online = false;
    int64_t lastLogoutTime = 0;
    std::string city = kNoCity;
    int32_t zhuanshen = 0;
    std::string groupName;

    virtual ~FriendVo() = default;
    // Reads the whole object first and changes nothing when a key has the wrong type
    // (throws MessageError naming it).
    void Update(const nlohmann::json& obj);
};

// A role found by name, with its heroes.
class RoleSimpleInfo : public FriendVo {
public:
    // Empty until the first lookup answer arrives.
    std::vector<std::shared_ptr<SimpleHeroVo>> heros;

    // Takes the object under "role".
    void Update(const nlohmann::json& obj);
};
