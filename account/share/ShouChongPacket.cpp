/*
 * Adds the operate code and id to the base packet's fields.
 */
#include "account/share/ShouChongPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json ShouChongPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["oprate"] = oprate;
    data["id"] = id;
    return data;
}
