/*
 * Appends channel, text and receiver after the base packet's fields, in that order.
 */
#include "social/chat/ChatPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json ChatPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["chanel"] = chanel;
    data["msg"] = msg;
    data["targetRoleName"] = targetRoleName;
    return data;
}
