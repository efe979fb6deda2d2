/*
 * Adds the operate value to the envelope built by BasePacket.
 */
#include "core/BossPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json BossPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    return data;
}
