#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// The sweep request of a level; defined for the protocol, no screen sends it.
class SaoDangPacket : public BasePacket {
public:
    static constexpr int kPktId = 22;
    SaoDangPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int32_t levelType = 0;
    int32_t levelId = 0;
    int32_t num = 1;
};
