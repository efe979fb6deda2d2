/*
 * Adds the grown hero's index and the consumed copy's index after the base fields.
 */
#include "herocraft/growth/HeroPinJiePacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json HeroPinJiePacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["heroIndex"] = heroIndex;
    data["removeIndex"] = removeIndex;
    return data;
}
