/*
 * Appends heroIndex and operate to the base packet's fields, in that order.
 */
#include "herocraft/paradise/LeYuanPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json LeYuanPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["heroIndex"] = heroIndex;
    data["operate"] = operate;
    return data;
}
