#pragma once
#include "core/BasePacket.h"

// The special dungeons' request; the server reads its type before its operation.
class FuBenTeShuPacket : public BasePacket {
public:
    static constexpr int Operate_Buy = 1;
    static constexpr int Operate_Attack = 2;
    static constexpr int Operate_SaoDang = 3;
    static constexpr int Operate_SaoDang_All = 4;

    FuBenTeShuPacket() { pktId = 259; }
    FuBenTeShuPacket(int op, int type) : FuBenTeShuPacket() {
        operate = op;
        fbType = type;
    }
    nlohmann::ordered_json GetData() override;

    int operate = 0;
    int fbType = 0;
};
