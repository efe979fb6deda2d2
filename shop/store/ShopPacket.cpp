/*
 * Adds the operation, row id and unit count to the base packet's fields.
 */
#include "shop/store/ShopPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json ShopPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["id"] = id;
    data["num"] = num;
    return data;
}
