#pragma once
#include <cstdint>
#include <vector>

#include "core/BasePacket.h"

// Bounty tasks (44): start with up to three heroes, or collect the reward.
class ZuDuiTaskPacket : public BasePacket {
public:
    static constexpr int kPktId = 44;
    static constexpr int START_TASK = 1;
    static constexpr int GET_REWARD = 2;
    ZuDuiTaskPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int operate = 0;
    int taskId = 0;
    std::vector<int32_t> heros;
};
