/*
 * Adds the roster, line-up and operation to the base packet's JSON, in that key order.
 */
#include "expedition/maze/YuanZhengBuZhenPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json YuanZhengBuZhenPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["heroIndexs"] = heroIndexs;
    data["zhenrong"] = zhenrong;
    data["operate"] = operate;
    return data;
}
