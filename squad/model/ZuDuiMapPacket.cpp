/*
 * Adds the operate code, map id and hero id to the base packet's data.
 */
#include "squad/model/ZuDuiMapPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json ZuDuiMapPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["mapId"] = mapId;
    data["heroId"] = heroId;
    return data;
}
