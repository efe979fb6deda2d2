/*
 * Builds the request body by appending five fields to the base packet's JSON; ordered_json keeps
 * insertion order.
 */
#include "herocraft/artifact/ShenQiPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json ShenQiPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["heroTemplateId"] = heroTemplateId;
    data["pos"] = pos;
    data["sqId"] = sqId;
    data["num"] = num;
    return data;
}
