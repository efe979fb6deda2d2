#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// Rank-up: the hero that gains a rank and the copy it consumes.
class HeroPinJiePacket : public BasePacket {
public:
    static constexpr int kPktId = 107;
    HeroPinJiePacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int32_t heroIndex = 0;
    int32_t removeIndex = 0;
};
