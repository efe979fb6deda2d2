#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// Put a partner into the paradise (1) or take her out (2).
class LeYuanPacket : public BasePacket {
public:
    static constexpr int kPktId = 328;
    static constexpr int IN = 1, OUT = 2;
    LeYuanPacket() { pktId = kPktId; }
    LeYuanPacket(int op, int32_t index) : LeYuanPacket() {
        operate = op;
        heroIndex = index;
    }
    nlohmann::ordered_json GetData() override;

    int32_t operate = 0;
    int32_t heroIndex = 0;
};
