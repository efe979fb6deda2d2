#pragma once
#include "core/BasePacket.h"

// Puts a piece on a hero (1), takes it off (2), or sends the piece alone (3) (pktId 214). The
// server answers with the hero push (pd 1025, rId 214).
class HeroEquipPacket : public BasePacket {
public:
    static constexpr int EQUIP = 1;
    static constexpr int UNEQUIP = 2;
    static constexpr int PIECE = 3;

    HeroEquipPacket() { pktId = 214; }
    nlohmann::ordered_json GetData() override;

    int32_t heroIndex = 0, operate = 0, equipIndex = 0, level = 0;
};
