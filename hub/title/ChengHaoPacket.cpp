/*
 * Adds the title id to the fields that BasePacket supplies.
 */
#include "hub/title/ChengHaoPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json ChengHaoPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["id"] = id;
    return data;
}
