#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// Reports the tutorial step just finished (the value before the change).
class GuidePacket : public BasePacket {
public:
    GuidePacket() { pktId = 33; }
    nlohmann::ordered_json GetData() override;

    int32_t guideId = 0;
};
