/*
 * Adds the name1 and name2 strings to the base packet's fields.
 */
#include "hub/role/CitySetPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json CitySetPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["name1"] = name1;
    data["name2"] = name2;
    return data;
}
