/*
 * Carries one slot operation as packet 113; the constructor with arguments delegates to the
 * default one, so pktId is set either way.
 */
#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// Start (1), cancel (2) or collect (3) a refining slot.
class LianZhiPacket : public BasePacket {
public:
    static constexpr int kPktId = 113;
    static constexpr int ADDIN = 1;
    static constexpr int REMOVE = 2;
    static constexpr int GETITEM = 3;
    LianZhiPacket() { pktId = kPktId; }
    LianZhiPacket(int op, int32_t slot, int32_t item, int32_t n = 1) : LianZhiPacket() {
        operate = op;
        id = slot;
        itemTemlateId = item;
        // Collecting leaves this at the default of 1 in LianZhiPanel::BtnClick.
        num = n;
    }
    nlohmann::ordered_json GetData() override;

    int32_t operate = ADDIN;
    int32_t id = 0;
    int32_t itemTemlateId = 0;
    int32_t num = 1;
};
