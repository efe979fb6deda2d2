#pragma once
#include "core/BasePacket.h"

// Shares a piece in chat.
class SendEquipInfoPacket : public BasePacket {
public:
    SendEquipInfoPacket() { pktId = 241; }
    nlohmann::ordered_json GetData() override;

    int equipIndex = 0;
    int heroIndex = 0;
};
