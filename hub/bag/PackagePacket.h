#pragma once
#include <cstdint>

#include "core/BasePacket.h"
#include "core/Opcodes.h"

// Request 3: use (or sell) an amount of one item. "recordId" is the item's id, not the entry's
// index.
class PackagePacket : public BasePacket {
public:
    static constexpr int REQUEST_PACKAGE = Opcodes::REQUEST_PACKAGE;
    static constexpr int32_t SELL = 1;
    static constexpr int32_t USE = 2;

    PackagePacket() { pktId = REQUEST_PACKAGE; }
    nlohmann::ordered_json GetData() override;

    int32_t operate = 0;
    int32_t recordId = 0;
    int32_t num = 1;
};
