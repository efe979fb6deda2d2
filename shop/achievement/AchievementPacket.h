#pragma once
#include "shop/tasks/TaskIdPacket.h"

// The claim of an achievement step. The server grants step rewards itself, so the client
// never sends it; it is kept so the request has its one definition.
class AchievementPacket : public TaskIdPacket {
public:
    static constexpr int kPktId = 19;

    explicit AchievementPacket(int id = 0) : TaskIdPacket(kPktId, id) {}
};
