/*
 * Builds the skill change request: the constructor fixes packet id 14, and GetData adds the four
 * operands to the fields of the base packet.
 */
#include "hero/skill/SkillCostPacket.h"

#include <nlohmann/json.hpp>

SkillCostPacket::SkillCostPacket(int32_t hero, int32_t skill, int32_t op, int32_t p)
    : heroIndex(hero), skillId(skill), operate(op), pos(p) {
    pktId = 14;
}

nlohmann::ordered_json SkillCostPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["heroIndex"] = heroIndex;
    data["skillId"] = skillId;
    data["operate"] = operate;
    data["pos"] = pos;
    return data;
}
