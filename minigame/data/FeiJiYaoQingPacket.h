#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// An invitation count; nothing in the client sends it. Answered by pd 2004.
class FeiJiYaoQingPacket : public BasePacket {
public:
    static constexpr int kPktId = 2014;
    FeiJiYaoQingPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int32_t num = 0;
};
