#pragma once
#include "core/BasePacket.h"

// A tower request: buy, challenge the floor above the highest cleared, or sweep. The answer is a
// pd 1080 (with a pd 1011 battle record for a challenge).
class WuJingPacket : public BasePacket {
public:
    static constexpr int kPktId = 244;
    static constexpr int Operate_Buy = 1;
    static constexpr int Operate_Attack = 2;
    static constexpr int Operate_SaoDang = 3;

    WuJingPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int operate = Operate_Attack;
};
