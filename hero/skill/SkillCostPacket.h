#pragma once
#include "core/BasePacket.h"

// Every skill change of a hero (pktId 14): level up, slot in/out for the main role, upgrade to
// the limit, upgrade all, reset, lock. The server answers with the hero push (pd 1025).
class SkillCostPacket : public BasePacket {
public:
    static constexpr int LevelUp = 1;
    static constexpr int UP = 2;
    static constexpr int DOWN = 3;
    static constexpr int LevelMax = 4;
    static constexpr int LevelMax_All = 5;
    static constexpr int Reset = 6;
    static constexpr int Lock = 7;

    SkillCostPacket() { pktId = 14; }
    SkillCostPacket(int32_t heroIndex, int32_t skillId, int32_t operate, int32_t pos = 0);
    nlohmann::ordered_json GetData() override;

    int32_t heroIndex = 0, skillId = 0, operate = 0, pos = 0;
};
