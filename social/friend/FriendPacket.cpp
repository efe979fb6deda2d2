/*
 * Writes a friend request's action and target role after the base packet's own fields.
 */
#include "social/friend/FriendPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json FriendPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["roleId"] = roleId;
    return data;
}
