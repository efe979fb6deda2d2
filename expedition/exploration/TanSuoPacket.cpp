#include "expedition/exploration/TanSuoPacket.h"

#include <nlohmann/json.hpp>

#include <algorithm>

nlohmann::ordered_json TanSuoPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["id"] = id;
    data["operate"] = operate;
    // A squad holds six; anything past that is not the server's to read.
    data["heroIndexs"] = std::vector<int32_t>(heroIndexs.begin(), heroIndexs.begin() + std::min<size_t>(heroIndexs.size(), 6));
    return data;
}
