/*
 * Carries one recruitment pull: the constructor taking a kind first runs the default one, which
 * sets the packet id, and GetData writes the kind.
 */
#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// A recruitment pull: 1 single, 2 ten.
class ChouJiangPacket : public BasePacket {
public:
    static constexpr int kPktId = 6;
    static constexpr int32_t kOne = 1;
    static constexpr int32_t kTen = 2;
    ChouJiangPacket() { pktId = kPktId; }
    explicit ChouJiangPacket(int32_t kind) : ChouJiangPacket() { id = kind; }
    nlohmann::ordered_json GetData() override;

    int32_t id = 0;
};
