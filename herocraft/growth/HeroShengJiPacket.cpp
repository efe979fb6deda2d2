/*
 * Adds the grown hero's index and the material indexes after the base fields.
 */
#include "herocraft/growth/HeroShengJiPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json HeroShengJiPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["targetIndex"] = targetIndex;
    data["heros"] = heros;
    return data;
}
