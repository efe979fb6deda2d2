/*
 * Builds the request's JSON by adding serverId to the fields BasePacket supplies.
 */
#include "core/ZhanChangDataPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json ZhanChangDataPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["serverId"] = serverId;
    return data;
}
