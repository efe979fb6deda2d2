#pragma once
#include <cstdint>
#include <vector>

#include "core/BasePacket.h"

// Dismantles the listed heroes into bond value.
class HeroTiQuJiBanPacket : public BasePacket {
public:
    static constexpr int kPktId = 34;
    HeroTiQuJiBanPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    std::vector<int32_t> lianhuaHeros;
};
