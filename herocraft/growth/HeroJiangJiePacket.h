#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// Rank-down: the hero that gives back a copy.
class HeroJiangJiePacket : public BasePacket {
public:
    static constexpr int kPktId = 115;
    HeroJiangJiePacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int32_t heroIndex = 0;
};
