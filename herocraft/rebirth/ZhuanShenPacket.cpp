/*
 * Adds the chosen step to the fields BasePacket already provides.
 */
#include "herocraft/rebirth/ZhuanShenPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json ZhuanShenPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    return data;
}
