#include "pvp/campwar/lineup/ZhenYingBuZhenPacket.h"

#include <nlohmann/json.hpp>

namespace {
// Always six numbers: a short list is padded with empty slots, a long one cut, so the server
// never reads a squad of another size.
nlohmann::ordered_json Squad(const std::vector<int>& list) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (size_t i = 0; i < size_t(ZhenYingBuZhenPacket::kSlots); ++i) out.push_back(i < list.size() ? list[i] : 0);
    return out;
}
} // namespace

nlohmann::ordered_json ZhenYingBuZhenPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["duiwu1"] = Squad(duiwu1);
    data["duiwu2"] = Squad(duiwu2);
    data["duiwu3"] = Squad(duiwu3);
    return data;
}
