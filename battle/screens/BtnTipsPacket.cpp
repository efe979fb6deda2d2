/*
 * Writes the base packet's fields first, then adds the id.
 */
#include "battle/screens/BtnTipsPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json BtnTipsPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["id"] = id;
    return data;
}
