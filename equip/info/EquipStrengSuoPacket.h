#pragma once
#include "core/BasePacket.h"

// Toggles a piece's strengthen lock; the server answers with the new state.
class EquipStrengSuoPacket : public BasePacket {
public:
    EquipStrengSuoPacket() { pktId = 291; }
    nlohmann::ordered_json GetData() override;

    int equipIndex = 0;
    int heroIndex = 0;
};
