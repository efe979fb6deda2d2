#pragma once
#include "core/BasePacket.h"

// An awakening request: start the hero's task (1), awaken it (2), abandon its task (3).
class JueXingPacket : public BasePacket {
public:
    static constexpr int kPktId = 279;
    static constexpr int OPERATE_START = 1;
    static constexpr int OPERATE_JUEXING = 2;
    static constexpr int OPERATE_FANGQI = 3;
    JueXingPacket() { pktId = kPktId; }
    JueXingPacket(int op, int templateId) : JueXingPacket() {
        operate = op;
        heroTemplateId = templateId;
    }
    nlohmann::ordered_json GetData() override;

    int operate = 0;
    int heroTemplateId = 80000001;
};
