#pragma once
#include "core/BasePacket.h"

// Strengthens a piece by "level" levels (1 for one step).
class EquipStrengPacket : public BasePacket {
public:
    EquipStrengPacket() { pktId = 106; }
    nlohmann::ordered_json GetData() override;

    int equipIndex = 0;
    int heroIndex = 0; // the wearer, 0 for a bag piece
    int level = 1;
};
