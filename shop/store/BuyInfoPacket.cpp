/*
 * Adds the operation after the base packet's fields, an order ordered_json keeps.
 */
#include "shop/store/BuyInfoPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json BuyInfoPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    return data;
}
