#pragma once

#include "core/BasePacket.h"

// Every request of the simulated battle: a support, insurance, the start of the match or a
// win-count reward.
class MoNiZhanPacket : public BasePacket {
public:
    static constexpr int YAZHU = 1, BAOXIAN = 2, STARTBATTLE = 3, GETREWARD = 4;

    MoNiZhanPacket() { pktId = 296; }
    nlohmann::ordered_json GetData() override;

    int operate = 0;
    int camp = 0; // 1 left, 2 right; supports only
    int num = 0;  // the stake, or the win count of a claimed reward
};
