#pragma once
#include "core/BasePacket.h"

// Refining: choose the line (1), reset the choice (2) or refine once (3).
class EquipXiLianPacket : public BasePacket {
public:
    static constexpr int OPERATE_SET_INDEX = 1;
    static constexpr int OPERATE_RESET_INDEX = 2;
    static constexpr int OPERATE_XILIAN = 3;

    EquipXiLianPacket() { pktId = 267; }
    nlohmann::ordered_json GetData() override;

    int equipIndex = 0;
    int heroIndex = 0;
    int operate = OPERATE_SET_INDEX;
    int xilianIndex = 0;
};
