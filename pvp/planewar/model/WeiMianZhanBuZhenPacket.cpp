/*
 * Writes the three teams into the request data; the sign-up packet builds on the same body.
 */
#include "pvp/planewar/model/WeiMianZhanBuZhenPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json WeiMianZhanBuZhenPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["duiwu1"] = duiwu[0];
    data["duiwu2"] = duiwu[1];
    data["duiwu3"] = duiwu[2];
    return data;
}

nlohmann::ordered_json WeiMianZhanBaoMingPacket::GetData() {
    // Starts from the parent's data, so the teams precede serverId in the ordered object.
    nlohmann::ordered_json data = WeiMianZhanBuZhenPacket::GetData();
    data["serverId"] = serverId;
    return data;
}
