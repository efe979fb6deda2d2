#pragma once
#include "core/BasePacket.h"

// Wears (1) or takes off (2) one piece of a hero.
class HeroEquipPacket : public BasePacket {
public:
    HeroEquipPacket() { pktId = 214; }
    nlohmann::ordered_json GetData() override;

    static constexpr int UP_EQUIP = 1;
    static constexpr int DOWN_EQUIP = 2;
    int heroIndex = 0;
    int equipIndex = 0;
    int operate = UP_EQUIP;
    int level = 0;
};
