#pragma once
#include <string>

#include "core/BasePacket.h"

// One chat message to the server, which broadcasts it back as pd 1005.
class ChatPacket : public BasePacket {
public:
    static constexpr int kPktId = 28;
    static constexpr int WORLD_CHAT = 1;
    static constexpr int PRIVATE_CHAT = 2;
    static constexpr int WORLD_CHAT2 = 3;
    static constexpr int WORLD_CHAT3 = 4;
    static constexpr int WORLD_CHAT4 = 5;
    static constexpr int WORLD_CHAT5 = 6;

    ChatPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int chanel = 0;
    std::string msg;
    std::string targetRoleName; // the receiver on the private channel, else empty
};
