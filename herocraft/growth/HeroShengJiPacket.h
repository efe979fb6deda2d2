#pragma once
#include <cstdint>
#include <vector>

#include "core/BasePacket.h"

// Level-up with material heroes: the grown hero and the materials in selection order.
class HeroShengJiPacket : public BasePacket {
public:
    static constexpr int kPktId = 110;
    HeroShengJiPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int32_t targetIndex = 0;
    std::vector<int32_t> heros;
};
