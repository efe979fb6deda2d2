/*
 * Adds the chosen templateId to the fields BasePacket::GetData builds.
 */
#include "hub/role/ChangeHeadPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json ChangeHeadPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["templateId"] = templateId;
    return data;
}
