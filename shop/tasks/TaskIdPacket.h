#pragma once
#include "core/BasePacket.h"

// The claim shape of the task lists: one task id after the base fields.
class TaskIdPacket : public BasePacket {
public:
    nlohmann::ordered_json GetData() override;

    int taskId = 0;

protected:
    TaskIdPacket(int pkt, int id) : taskId(id) { pktId = pkt; }
};
