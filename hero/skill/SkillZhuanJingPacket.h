#pragma once
#include "core/BasePacket.h"

// The specialisation task set of a hero (pktId 297): start it, activate the specialisation, or
// give the running set up. The server answers with pd 1127.
class SkillZhuanJingPacket : public BasePacket {
public:
    static constexpr int OPERATE_START_TASK = 1;
    static constexpr int OPERATE_JIHUO = 2;
    static constexpr int OPERATE_FANGQI = 3;

    SkillZhuanJingPacket() { pktId = 297; }
    nlohmann::ordered_json GetData() override;

    int32_t operate = 0;
    int32_t heroTemplateId = 80000001;
};
