#pragma once
#include <string>

#include "core/BasePacket.h"

// The identity details for the game server, sent when the account server's check is off.
class FcmPacket : public BasePacket {
public:
    FcmPacket() { pktId = 283; }
    nlohmann::ordered_json GetData() override;

    std::string sfz;
    std::string sfzName;
};
