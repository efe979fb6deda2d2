/*
 * Adds the operation and its two ids to the base packet's JSON.
 */
#include "social/quiz/DaTiPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json DaTiPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["id"] = id;
    data["itemId"] = itemId;
    return data;
}
