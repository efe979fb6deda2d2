/*
 * Adds the id field to the data that BasePacket builds.
 */
#include "campaign/guide/OpenSystemPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json OpenSystemPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["id"] = id;
    return data;
}
