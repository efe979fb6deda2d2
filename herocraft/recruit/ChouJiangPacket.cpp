/*
 * Adds the kind of pull to the payload BasePacket builds.
 */
#include "herocraft/recruit/ChouJiangPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json ChouJiangPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["id"] = id;
    return data;
}
