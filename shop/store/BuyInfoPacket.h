#pragma once
#include "core/BasePacket.h"

// Buys stamina or gold for diamonds; the server answers with pd 1021 and pd 1004.
class BuyInfoPacket : public BasePacket {
public:
    static constexpr int BUY_TILI = 1;
    static constexpr int BUY_GOLD = 2;

    BuyInfoPacket() { pktId = 9; }
    explicit BuyInfoPacket(int op) : BuyInfoPacket() { operate = op; }
    nlohmann::ordered_json GetData() override;

    int operate = 0;
};
