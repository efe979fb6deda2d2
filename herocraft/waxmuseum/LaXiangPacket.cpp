/*
 * Serialises a request by adding its own keys after the base packet's data; the ordered json type
 * keeps them in insertion order.
 */
#include "herocraft/waxmuseum/LaXiangPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json LaXiangPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["id"] = id;
    data["operate"] = operate;
    data["items"] = nlohmann::ordered_json::array();
    for (int32_t i : items) data["items"].push_back(i);
    data["nums"] = nlohmann::ordered_json::array();
    for (int32_t n : nums) data["nums"].push_back(n);
    return data;
}
