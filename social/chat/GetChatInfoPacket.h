#pragma once
#include "core/BasePacket.h"

// Asks for the piece behind a chat link; pd 1078 answers.
class GetChatInfoPacket : public BasePacket {
public:
    GetChatInfoPacket() { pktId = 242; }
    nlohmann::ordered_json GetData() override;

    int msgId = 0;
    int msgType = 0;
};
