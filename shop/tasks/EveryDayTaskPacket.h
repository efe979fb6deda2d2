#pragma once
#include "shop/tasks/TaskIdPacket.h"

// Claims a finished daily task or a chest; the server answers with the reward and a fresh task list.
class EveryDayTaskPacket : public TaskIdPacket {
public:
    static constexpr int kPktId = 16;

    explicit EveryDayTaskPacket(int id = 0) : TaskIdPacket(kPktId, id) {}
};
