#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// Activate the statues (0) or raise the shown one a level with gold (1), diamonds (2) or herbs (3).
class XinYangShenXiangPacket : public BasePacket {
public:
    static constexpr int kPktId = 329;
    static constexpr int JIHUO = 0, JINBI = 1, ZUANSHI = 2, CAOYAO = 3;
    XinYangShenXiangPacket() { pktId = kPktId; }
    XinYangShenXiangPacket(int op, int32_t row, int32_t item = 0) : XinYangShenXiangPacket() {
        operate = op;
        id = row;
        itemId = item;
    }
    nlohmann::ordered_json GetData() override;

    int32_t operate = 0;
    int32_t id = 0;
    int32_t itemId = 0;
};
