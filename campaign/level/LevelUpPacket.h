#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// A hero level-up request; no screen sends it today.
class LevelUpPacket : public BasePacket {
public:
    static constexpr int kPktId = 24;
    LevelUpPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int32_t recordId = 0;
    int32_t num = 1;
    int32_t templateId = 0;
};
