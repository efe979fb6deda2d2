#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// Claims a distance box. Answered by pd 2004.
class FeiJiBoxPacket : public BasePacket {
public:
    static constexpr int kPktId = 2013;
    FeiJiBoxPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    float distance = 0; // the box's distance, a whole number written as a floating-point value
};
