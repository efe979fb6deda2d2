#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

// One mail, of the game's mailbox and of every support mailbox.
class EmailVo {
public:
    // Throws MessageError on a missing or ill-typed key.
    void Update(const nlohmann::json& msg);

    int32_t id = 0;
    int32_t eType = 0;
    std::string title;
    std::string content;
    std::string reward; // empty when there is nothing to claim
    int64_t sendTime = 0;
    bool getReward = false;
    std::string sendName;
    bool read = false;
};
