/*
 * Adds the offer's id and the unit count to the base packet's JSON.
 */
#include "pvp/battlefield/shop/ZhanChangShopPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json ZhanChangShopPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["id"] = id;
    data["num"] = num;
    return data;
}
