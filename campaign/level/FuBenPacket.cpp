#include "campaign/level/FuBenPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json FuBenPacket::GetData() {
    // The idle and boss fights come every few seconds: no waiting indicator for them.
    if (operate == Operate_GuaJi || operate == Operate_Boss) showWaitingPanel = false;
    nlohmann::ordered_json data = BasePacket::GetData();
    data["levelId"] = levelId;
    data["operate"] = operate;
    data["danci"] = danci;
    return data;
}
