#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// Toggles a hero's lock; the lock changes when the server's hero push brings the new "suo".
class HeroSuoPacket : public BasePacket {
public:
    static constexpr int kPktId = 252;
    HeroSuoPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int32_t heroIndex = 0;
};
