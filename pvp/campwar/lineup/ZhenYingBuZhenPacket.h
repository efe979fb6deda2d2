#pragma once
#include <vector>

#include "core/BasePacket.h"

// The sign-up with the three camp-war squads: per squad the hero indexes of slots 0 to 5, 0 for
// an empty slot.
class ZhenYingBuZhenPacket : public BasePacket {
public:
    static constexpr int kSlots = 6;

    ZhenYingBuZhenPacket() { pktId = 294; }
    nlohmann::ordered_json GetData() override;

    std::vector<int> duiwu1, duiwu2, duiwu3;
};
