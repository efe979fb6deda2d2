#pragma once
#include "shop/activity/GoalPacket.h"

// The 15-day event's request; its state message answers it.
class Active15Packet : public GoalPacket {
public:
    static constexpr int kPktId = 247;

    explicit Active15Packet(int goalId = 0, int op = OPERATE_STATE) : GoalPacket(kPktId, goalId, op) {}
};
