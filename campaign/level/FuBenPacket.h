/*
 * Carries a level, an operation code and a wave number under packet id 5; the operation code tells
 * the server what is wanted, and GetData also uses it to decide on the waiting indicator.
 */
#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// The one campaign request: every idle fight, boss fight, quick battle and idle-income claim.
class FuBenPacket : public BasePacket {
public:
    static constexpr int kPktId = 5;
    static constexpr int Operate_GuaJi = 1;
    static constexpr int Operate_Boss = 2;
    static constexpr int Operate_QIEHUAN = 3;
    static constexpr int Operate_SAODANG = 4;
    static constexpr int Operate_LIXIAN = 5;
    static constexpr int Operate_USEDAOJU = 6;
    static constexpr int Operate_JIADA = 7;

    FuBenPacket() { pktId = kPktId; }
    // Delegates to the default constructor, which sets pktId.
    FuBenPacket(int32_t level, int32_t op, int32_t wave) : FuBenPacket() {
        levelId = level;
        operate = op;
        danci = wave;
    }
    nlohmann::ordered_json GetData() override;

    int32_t levelId = 0;
    int32_t operate = 0;
    int32_t danci = 0;
};
