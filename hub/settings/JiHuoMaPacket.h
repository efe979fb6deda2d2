#pragma once
#include <string>

#include "core/BasePacket.h"
#include "core/Opcodes.h"

// Request 30: redeem a gift code; the server answers with the generic result message.
class JiHuoMaPacket : public BasePacket {
public:
    static constexpr int REQUEST_JIHUOMA = Opcodes::REQUEST_JIHUOMA;

    JiHuoMaPacket() { pktId = REQUEST_JIHUOMA; }
    nlohmann::ordered_json GetData() override;

    std::string code;
};
