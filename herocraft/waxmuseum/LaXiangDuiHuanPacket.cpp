/*
 * Adds the three exchange fields to the data BasePacket::GetData returns.
 */
#include "herocraft/waxmuseum/LaXiangDuiHuanPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json LaXiangDuiHuanPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["targetItemId"] = targetItemId;
    data["useItemId"] = useItemId;
    data["num"] = num;
    return data;
}
