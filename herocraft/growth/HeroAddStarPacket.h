#pragma once
#include <cstdint>
#include <vector>

#include "core/BasePacket.h"

// Star-up: the hero that gains a star and its five materials.
class HeroAddStarPacket : public BasePacket {
public:
    static constexpr int kPktId = 108;
    HeroAddStarPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int32_t heroIndex = 0;
    std::vector<int32_t> heros;
};
