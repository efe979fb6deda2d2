/*
 * Adds the slot operation's four values to the base packet's JSON, in insertion order.
 */
#include "herocraft/refining/LianZhiPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json LianZhiPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["id"] = id;
    data["itemTemlateId"] = itemTemlateId;
    data["num"] = num;
    return data;
}
