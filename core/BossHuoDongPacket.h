/*
 * Declares request 260, which carries one operate value besides the envelope.
 */
#pragma once

#include "core/BasePacket.h"

// The boss-event request.
class BossHuoDongPacket : public BasePacket {
public:
    BossHuoDongPacket() { pktId = 260; }
    nlohmann::ordered_json GetData() override;

    int operate = 0;
};
