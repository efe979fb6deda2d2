#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// A pill action on one hero: use `num` pills of `itemId`, or with itemId -1 switch the lock
// and with -2 reset the bonus of the attribute whose pill item type `num` names.
class HeroDanYaoPacket : public BasePacket {
public:
    static constexpr int kPktId = 114;
    static constexpr int32_t kLock = -1;
    static constexpr int32_t kReset = -2;
    HeroDanYaoPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int32_t heroIndex = 0;
    int32_t itemId = 0;
    int32_t num = 0;
};
