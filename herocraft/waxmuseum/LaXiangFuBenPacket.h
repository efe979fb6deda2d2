#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// A wax dungeon request: 1 buy one attempt, 2 fight a level of a tier, 3 claim a task's reward,
// 4 sweep the day's level with every attempt left. Fields an operate does not use stay 0.
class LaXiangFuBenPacket : public BasePacket {
public:
    static constexpr int kPktId = 264;
    static constexpr int OPERATE_BUY = 1;
    static constexpr int OPERATE_FIGHT = 2;
    static constexpr int OPERATE_CLAIM = 3;
    static constexpr int OPERATE_SAODANG = 4;

    LaXiangFuBenPacket() { pktId = kPktId; }
    explicit LaXiangFuBenPacket(int op) : LaXiangFuBenPacket() { operate = op; }
    nlohmann::ordered_json GetData() override;

    int32_t operate = 0;
    int32_t difficulty = 0;
    int32_t level = 0;
    int32_t taskId = 0;
};
