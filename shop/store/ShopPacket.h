#pragma once
#include "core/BasePacket.h"

// The shop request: ask for the state, buy units of a row, or refresh one shop for diamonds.
// The server answers with pd 1052 (and pd 1004 on a refusal).
class ShopPacket : public BasePacket {
public:
    static constexpr int kPktId = 32;
    static constexpr int CHECK_DATE = 0;
    static constexpr int BUY = 1;
    static constexpr int GOLD_FLASH = 2;
    static constexpr int RMB_FLASH = 3;
    static constexpr int WUJIN_FLASH = 4;
    static constexpr int JJ_FLASH = 5;
    static constexpr int TZ_FLASH = 6;
    static constexpr int YZ_FLASH = 7;
    static constexpr int ZY_FLASH = 8;

    ShopPacket() { pktId = kPktId; }
    ShopPacket(int op, int recordId, int units) : ShopPacket() {
        operate = op;
        id = recordId;
        num = units;
    }
    nlohmann::ordered_json GetData() override;

    int operate = BUY;
    int id = 0;
    int num = 0;
};
