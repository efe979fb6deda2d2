/*
 * Adds the bout request's four fields to the base packet's data, in the order written here.
 */
#include "pvp/planewar/model/WeiMianZhanBiWuPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json WeiMianZhanBiWuPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["rank"] = rank;
    data["rmb"] = rmb;
    data["roleId"] = roleId;
    return data;
}
