/*
 * Adds the name and the identity number to the base fields.
 */
#include "account/realname/FcmPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json FcmPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["sfzName"] = sfzName;
    data["sfz"] = sfz;
    return data;
}
