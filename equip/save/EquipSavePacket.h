#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/BasePacket.h"

// Renames a configuration or sets its pieces. The hundred-times appraisal travels in this
// shape under request 105 (JianDing100).
class EquipSavePacket : public BasePacket {
public:
    static constexpr int ChangeName = 1;
    static constexpr int ChangeEquips = 2;
    static constexpr int kJianDingPktId = 105;
    static constexpr int kJianDing100Operate = 3;

    EquipSavePacket() { pktId = 256; }
    nlohmann::ordered_json GetData() override;

    // Request 105 appraising slot kind `wareType` a hundred times for the qualities chosen in
    // `selected`, the "|"-separated setting whose "true" entries name them (1-based).
    static EquipSavePacket JianDing100(int32_t wareType, const std::string& selected);
    // The 1-based positions of the "true" entries of a "|"-separated list.
    static std::vector<int32_t> ChosenPositions(const std::string& selected);

    int32_t operate = 0;
    int32_t index = 0;
    std::string name;
    std::vector<int32_t> equipIndexs;
};
