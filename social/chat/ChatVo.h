#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

// One chat message as pd 1005 brings it.
struct ChatVo {
    std::string roleName;
    std::string msg; // newlines removed
    int32_t chanel = 0;
    int32_t msgType = 0;
    int32_t msgId = 0;
    int32_t chId = 0;
    int32_t templateId = 0;
    std::string targetName;
    std::string roleId;
    int32_t zhuansheng = 0;
    std::string teamName;
    int32_t serverId = 0;
    int32_t chengHaoLevel = 0;
    int32_t zhanqu = 1;
    // The row size class the list chose (1..4); -1 until measured.
    int barType = -1;

    // Throws MessageError when a key holds another type than the message's.
    void Update(const nlohmann::json& obj);
    // The server's own lines carry the system name and no role id.
    bool IsSystem() const;
};
