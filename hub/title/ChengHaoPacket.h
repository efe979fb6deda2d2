#pragma once
#include <cstdint>

#include "core/BasePacket.h"
#include "core/Opcodes.h"

// Request 255: wear a title; id 0 takes the worn one off.
class ChengHaoPacket : public BasePacket {
public:
    static constexpr int REQUEST_CHENGHAO = Opcodes::REQUEST_CHENGHAO;

    explicit ChengHaoPacket(int32_t id = 0) : id(id) { pktId = REQUEST_CHENGHAO; }
    nlohmann::ordered_json GetData() override;

    int32_t id = 0;
};
