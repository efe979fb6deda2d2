#pragma once
#include "core/BasePacket.h"

// A step of the reincarnation: activate (2), fight the boss (3), claim the further tasks (4).
class ZhuanShenPacket : public BasePacket {
public:
    static constexpr int kPktId = 276;
    static constexpr int OPERATE_JIHUO = 2;
    static constexpr int OPERATE_BOSS = 3;
    static constexpr int OPERATE_LINGQU = 4;
    ZhuanShenPacket() { pktId = kPktId; }
    explicit ZhuanShenPacket(int op) : ZhuanShenPacket() { operate = op; }
    nlohmann::ordered_json GetData() override;

    int operate = 0;
};
