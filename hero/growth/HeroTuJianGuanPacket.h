#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// Places a hero into a collection hall slot or takes it out.
class HeroTuJianGuanPacket : public BasePacket {
public:
    static constexpr int kPktId = 111;
    static constexpr int OPEN = 1;
    static constexpr int UP = 2;
    static constexpr int DOWN = 3;

    HeroTuJianGuanPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int32_t id = 0;
    int32_t operate = UP;
    int32_t caoId = 0;
    int32_t heroIndex = 0;
};
