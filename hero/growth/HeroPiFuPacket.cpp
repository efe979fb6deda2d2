/*
 * Appends the skin, hero and operation to the base packet's fields, in that order.
 */
#include "hero/growth/HeroPiFuPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json HeroPiFuPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["pifuId"] = pifuId;
    data["heroIndex"] = heroIndex;
    data["operate"] = operate;
    return data;
}
