/*
 * Adds serverId to the fields BasePacket::GetData builds, replacing any same-named key.
 */
#include "core/KuangYeZhanChangDataPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json KuangYeZhanChangDataPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["serverId"] = serverId;
    return data;
}
