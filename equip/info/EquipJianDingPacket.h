#pragma once
#include "core/BasePacket.h"

// Appraisal of one slot kind; also takes a waiting appraised piece into the bag.
class EquipJianDingPacket : public BasePacket {
public:
    static constexpr int JianDing = 1;
    static constexpr int LingQu = 2;
    static constexpr int JianDing100 = 3;

    EquipJianDingPacket() { pktId = 105; }
    nlohmann::ordered_json GetData() override;

    int wareType = 0; // two-handed pieces go as main hand (7)
    int operate = JianDing;
};
