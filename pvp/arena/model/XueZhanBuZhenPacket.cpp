/*
 * Adds the three line-up rows to the base packet's JSON in a fixed key order.
 */
#include "pvp/arena/model/XueZhanBuZhenPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json XueZhanBuZhenPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["zhenrong"] = zhenrong;
    data["qianpai"] = qianpai;
    data["houpai"] = houpai;
    return data;
}
