#pragma once
#include "core/BasePacket.h"

// Toggles a piece's lock; the server answers with the new state.
class EquipSuoPacket : public BasePacket {
public:
    EquipSuoPacket() { pktId = 239; }
    nlohmann::ordered_json GetData() override;

    int equipIndex = 0;
    int heroIndex = 0;
};
