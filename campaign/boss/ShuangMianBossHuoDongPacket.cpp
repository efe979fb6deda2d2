/*
 * Adds the operate code to the JSON that the base packet has already filled.
 */
#include "campaign/boss/ShuangMianBossHuoDongPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json ShuangMianBossHuoDongPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    return data;
}
