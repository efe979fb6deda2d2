#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// Claims one newbie level reward by its row id.
class XingShouJingYanPacket : public BasePacket {
public:
    static constexpr int kPktId = 280;
    XingShouJingYanPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int32_t id = 0;
};
