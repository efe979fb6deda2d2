/*
 * Builds the configuration request, and in JianDing100 reuses its fields for request 105, where
 * index carries the slot kind and equipIndexs the chosen positions.
 */
#include "equip/save/EquipSavePacket.h"

#include <nlohmann/json.hpp>

#include <string_view>

nlohmann::ordered_json EquipSavePacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["index"] = index;
    data["name"] = name;
    data["equipIndexs"] = nlohmann::ordered_json::array();
    for (int32_t v : equipIndexs) data["equipIndexs"].push_back(v);
    return data;
}

EquipSavePacket EquipSavePacket::JianDing100(int32_t wareType, const std::string& selected) {
    EquipSavePacket pkt;
    pkt.pktId = kJianDingPktId;
    pkt.operate = kJianDing100Operate;
    pkt.index = wareType;
    pkt.equipIndexs = ChosenPositions(selected);
    return pkt;
}

std::vector<int32_t> EquipSavePacket::ChosenPositions(const std::string& selected) {
    std::vector<int32_t> out;
    if (selected.empty()) return out;
    std::string_view rest(selected);
    int32_t position = 1;
    while (true) {
        const size_t bar = rest.find('|');
        if (rest.substr(0, bar) == "true") out.push_back(position);
        // The last entry has no bar, so the loop must end here: npos + 1 wraps to 0, and nothing
        // more would be cut off. "true|false|true" gives 1 and 3.
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
        ++position;
    }
    return out;
}
