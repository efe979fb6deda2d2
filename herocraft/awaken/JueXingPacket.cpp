/*
 * Adds the operation and the hero template id to the fields BasePacket writes.
 */
#include "herocraft/awaken/JueXingPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json JueXingPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["heroTemplateId"] = heroTemplateId;
    return data;
}
