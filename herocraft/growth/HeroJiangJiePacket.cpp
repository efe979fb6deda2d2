/*
 * Adds the index of the hero to the base packet's fields.
 */
#include "herocraft/growth/HeroJiangJiePacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json HeroJiangJiePacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["heroIndex"] = heroIndex;
    return data;
}
