#pragma once
#include "core/BasePacket.h"

// The recharge request of a product id; the payment routes go through the store instead, so no
// screen sends it.
class ChongZhiPacket : public BasePacket {
public:
    ChongZhiPacket() { pktId = 38; }
    nlohmann::ordered_json GetData() override;

    int id = 0;
};
