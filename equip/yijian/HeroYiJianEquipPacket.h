#pragma once
#include <cstdint>
#include <vector>

#include "core/BasePacket.h"

// Puts the listed pieces on a hero, or takes all off.
class HeroYiJianEquipPacket : public BasePacket {
public:
    static constexpr int UP_EQUIP = 1;
    static constexpr int DOWN_EQUIP = 2;
    HeroYiJianEquipPacket() { pktId = 250; }
    nlohmann::ordered_json GetData() override;

    int32_t heroIndex = 0;
    int32_t operate = 0;
    std::vector<int32_t> equipIndexs;
};
