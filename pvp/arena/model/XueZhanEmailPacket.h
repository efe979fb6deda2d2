#pragma once

#include "core/BasePacket.h"

// The support mailbox request of the blood arena; the camp war and the plane war send the same
// request under their own ids.
class XueZhanEmailPacket : public BasePacket {
public:
    static constexpr int READ = 1, GetReward = 2, DELETE = 3, GETALLDATA = 4;

    XueZhanEmailPacket() { pktId = 272; }
    nlohmann::ordered_json GetData() override;

    int operate = 0;
    int id = 0;
};
