#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// Claims a finished daily task. Answered by pd 2004.
class FeiJiEveryDayTaskPacket : public BasePacket {
public:
    static constexpr int kPktId = 2011;
    FeiJiEveryDayTaskPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int32_t id = 0; // task id
};
