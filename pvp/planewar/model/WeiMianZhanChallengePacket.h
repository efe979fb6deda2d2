#pragma once
#include <string>

#include "core/BasePacket.h"

// The daily selection: a challenge, a score box, the score report.
class WeiMianZhanChallengePacket : public BasePacket {
public:
    static constexpr int CHALLENGE = 1, GET_REWARD = 2, GET_LOG = 3;

    WeiMianZhanChallengePacket() { pktId = 304; }
    nlohmann::ordered_json GetData() override;

    int operate = 1;
    int id = 0;
    std::string enemyId;
};
