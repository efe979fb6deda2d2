#pragma once
#include <cstdint>
#include <string>

#include "core/BasePacket.h"
#include "core/Opcodes.h"

// Request 245: a new head icon; the server answers with pd 1002.
class ChangeHeadPacket : public BasePacket {
public:
    static constexpr int REQUEST_CHANGEHEAD = Opcodes::REQUEST_CHANGEHEAD;

    ChangeHeadPacket() { pktId = REQUEST_CHANGEHEAD; }
    nlohmann::ordered_json GetData() override;

    int32_t templateId = 0; // the hero row whose icon becomes the head
};
