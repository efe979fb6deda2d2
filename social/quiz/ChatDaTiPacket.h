#pragma once
#include "core/BasePacket.h"

// The three answers of the chat verification quiz.
class ChatDaTiPacket : public BasePacket {
public:
    ChatDaTiPacket() { pktId = 286; }
    nlohmann::ordered_json GetData() override;

    int answer1 = 0, answer2 = 0, answer3 = 0;
};
