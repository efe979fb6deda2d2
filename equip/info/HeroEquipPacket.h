#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// Puts a piece on a hero (1), takes it off (2), or sends the piece alone (3) (pktId 214). The
// server answers with the hero push (pd 1025, rId 214). The one class of request 214 for every
// sender, in equip/ so that the hero and growth screens reach it too.
class HeroEquipPacket : public BasePacket {
public:
    static constexpr int UP_EQUIP = 1;
    static constexpr int DOWN_EQUIP = 2;
    static constexpr int PIECE = 3;

    HeroEquipPacket() { pktId = 214; }
    nlohmann::ordered_json GetData() override;

    int32_t heroIndex = 0;
    int32_t operate = UP_EQUIP;
    int32_t equipIndex = 0;
    int32_t level = 0;
};
