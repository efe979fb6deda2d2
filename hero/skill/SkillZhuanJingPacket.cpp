/*
 * Adds the operation and the hero's template id to the base packet's fields.
 */
#include "hero/skill/SkillZhuanJingPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json SkillZhuanJingPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["heroTemplateId"] = heroTemplateId;
    return data;
}
