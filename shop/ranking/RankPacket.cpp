/*
 * Adds the board's kind and scope after the base packet's fields; the ordered JSON type keeps that
 * order.
 */
#include "shop/ranking/RankPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json RankPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["rankId"] = rankId;
    data["rankType"] = rankType;
    return data;
}
