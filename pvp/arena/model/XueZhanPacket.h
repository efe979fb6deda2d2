#pragma once

#include "core/BasePacket.h"

// The points race of the blood arena: one battle, today's box, or a change of zone.
class XueZhanPacket : public BasePacket {
public:
    static constexpr int BATTLE = 1, DAILY_REWARD = 2, CHANGE_STATE = 3;

    XueZhanPacket() { pktId = 270; }
    nlohmann::ordered_json GetData() override;

    int operate = 1;
    int nowState = 0; // 1 blood zone, 0 protected zone
};
