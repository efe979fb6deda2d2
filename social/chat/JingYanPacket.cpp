/*
 * Adds roleId and operate after the base packet's fields; ordered_json keeps that order.
 */
#include "social/chat/JingYanPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json JingYanPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["roleId"] = roleId;
    data["operate"] = operate;
    return data;
}
