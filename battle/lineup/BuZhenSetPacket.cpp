/*
 * Appends its three fields after those of BasePacket, since ordered_json keeps insertion order.
 */
#include "battle/lineup/BuZhenSetPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json BuZhenSetPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["bzName"] = bzName;
    data["id"] = id;
    return data;
}
