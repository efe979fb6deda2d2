#pragma once
#include "core/BasePacket.h"

// The daily dungeons' request: buy an attempt, fight, sweep once or sweep all.
class FuBenHuoDongPacket : public BasePacket {
public:
    static constexpr int Operate_Buy = 1;
    static constexpr int Operate_Attack = 2;
    static constexpr int Operate_SaoDang = 3;
    static constexpr int Operate_SaoDang_All = 4;

    FuBenHuoDongPacket() { pktId = 243; }
    FuBenHuoDongPacket(int op, int type) : FuBenHuoDongPacket() {
        operate = op;
        fbType = type;
    }
    nlohmann::ordered_json GetData() override;

    int operate = 0;
    int fbType = 0;
};
