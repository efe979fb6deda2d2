/*
 * Adds the hall's five fields to the base packet's data, including those the request left at their
 * defaults.
 */
#include "herocraft/synthesis/HeroHeChengPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json HeroHeChengPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["id"] = id;
    data["operate"] = operate;
    data["pos"] = pos;
    data["heroTemplateId"] = heroTemplateId;
    data["heros"] = heros;
    return data;
}
