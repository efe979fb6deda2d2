#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// Appraises a slot kind (a two-handed piece is sent as 7), or takes its waiting piece.
// Sent without the waiting indicator.
class EquipJianDingPacket : public BasePacket {
public:
    static constexpr int JianDing = 1;
    static constexpr int LingQu = 2;
    static constexpr int JianDing100 = 3;
    EquipJianDingPacket() { pktId = 105; }
    nlohmann::ordered_json GetData() override;

    int32_t wareType = 0;
    int32_t operate = 1;
};
