#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// A battlefield shop purchase: "id" the offer's record id, "num" the units.
class ZhanChangShopPacket : public BasePacket {
public:
    ZhanChangShopPacket() { pktId = 317; }
    nlohmann::ordered_json GetData() override;
    int32_t id = 0;
    int32_t num = 0;
};
