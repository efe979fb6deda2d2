#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// Chooses the skin in use. Answered by pd 2004.
class FeiJiPiFuPacket : public BasePacket {
public:
    static constexpr int kPktId = 2015;
    FeiJiPiFuPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int32_t nowPiFu = 0; // skin id
};
