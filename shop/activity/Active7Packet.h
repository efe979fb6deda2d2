#pragma once
#include "shop/activity/GoalPacket.h"

// The 7-day event's request; its state message answers it.
class Active7Packet : public GoalPacket {
public:
    static constexpr int kPktId = 253;

    explicit Active7Packet(int goalId = 0, int op = OPERATE_STATE) : GoalPacket(kPktId, goalId, op) {}
};
