#pragma once
#include <string>

#include "core/BasePacket.h"

// A moderator's mute (operate 1) or unmute (2) of a player.
class JingYanPacket : public BasePacket {
public:
    JingYanPacket() { pktId = 285; }
    nlohmann::ordered_json GetData() override;

    std::string roleId;
    int operate = 1;
};
