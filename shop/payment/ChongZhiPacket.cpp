/*
 * Adds the product id to the fields BasePacket supplies.
 */
#include "shop/payment/ChongZhiPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json ChongZhiPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["id"] = id;
    return data;
}
