/*
 * Appends operate, index and rank, in that order, after whatever BasePacket puts into the ordered
 * object.
 */
#include "pvp/planewar/model/WeiMianZhanMingRenTangPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json WeiMianZhanMingRenTangPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["index"] = index;
    data["rank"] = rank;
    return data;
}
