#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// Tells the server that the announcement of system `id` was shown.
class OpenSystemPacket : public BasePacket {
public:
    OpenSystemPacket() { pktId = 246; }
    nlohmann::ordered_json GetData() override;

    int32_t id = 0;
};
