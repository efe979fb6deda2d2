/*
 * Adds the grown hero's index and the material list after the base fields.
 */
#include "herocraft/growth/HeroAddStarPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json HeroAddStarPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["heroIndex"] = heroIndex;
    data["heros"] = heros;
    return data;
}
