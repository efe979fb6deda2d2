/*
 * Adds msgId and msgType after the base packet's fields; ordered_json keeps that order.
 */
#include "social/chat/GetChatInfoPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json GetChatInfoPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["msgId"] = msgId;
    data["msgType"] = msgType;
    return data;
}
