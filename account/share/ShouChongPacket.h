#pragma once
#include "core/BasePacket.h"

// The first-recharge and share reward request.
class ShouChongPacket : public BasePacket {
public:
    static constexpr int SHARE = 17; // claim the share reward

    ShouChongPacket() { pktId = 35; }
    nlohmann::ordered_json GetData() override;

    int oprate = 0;
};
