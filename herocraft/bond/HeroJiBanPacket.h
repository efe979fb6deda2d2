#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// A bond request: the answer to a bond story (Select) and then the opening of the bond (Open).
class HeroJiBanPacket : public BasePacket {
public:
    static constexpr int kPktId = 109;
    static constexpr int32_t Open = 1;
    static constexpr int32_t Select = 2;
    HeroJiBanPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int32_t heroIndex = 0;
    int32_t operate = Open;
    int32_t selectId = 0;
    int32_t jibanIndex = 0;
};
