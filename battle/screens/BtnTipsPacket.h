#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// Reports a pressed repeat button tip.
class BtnTipsPacket : public BasePacket {
public:
    BtnTipsPacket() { pktId = 248; }
    nlohmann::ordered_json GetData() override;

    int32_t id = 0;
};
