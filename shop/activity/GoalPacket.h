#pragma once
#include "core/BasePacket.h"

// The one request shape of the goal events: operate 1 (id 0) asks for the event's state,
// operate 0 claims the goal `id`. Either way the answer is the event's whole state message.
class GoalPacket : public BasePacket {
public:
    static constexpr int OPERATE_LINGQU = 0;
    static constexpr int OPERATE_STATE = 1;

    nlohmann::ordered_json GetData() override;

    int id = 0;
    int operate = OPERATE_STATE;

protected:
    GoalPacket(int pkt, int goalId, int op) : id(goalId), operate(op) { pktId = pkt; }
};
