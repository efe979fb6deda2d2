#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// Puts a hero into a slot of a line-up (operate 1; hero index 0 empties the slot) or takes it
// out (operate 3). The line-ups change when the server's push pd 1047 comes back.
class BuZhenPacket : public BasePacket {
public:
    static constexpr int kPktId = 23;
    static constexpr int SHANGZHEN = 1;
    static constexpr int XIAZHEN = 3;
    static constexpr int ID_NORMAL = 0;
    static constexpr int ID_BOSS = 1;
    static constexpr int ID_MEINV = 2;
    static constexpr int ID_WANGLING = 3;
    static constexpr int ID_EMO = 4;

    BuZhenPacket() { pktId = kPktId; }
    BuZhenPacket(int32_t operate, int32_t pos, int32_t heroIndex, int32_t id)
        : operate(operate), pos(pos), heroIndex(heroIndex), id(id) {
        pktId = kPktId;
    }
    nlohmann::ordered_json GetData() override;

    int32_t operate = SHANGZHEN;
    int32_t pos = 0;
    int32_t heroIndex = 0;
    int32_t id = 0;
};
