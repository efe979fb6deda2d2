/*
 * Extends the base packet's data with the claimed row's id.
 */
#include "campaign/level/XingShouJingYanPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json XingShouJingYanPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["id"] = id;
    return data;
}
