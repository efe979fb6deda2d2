#pragma once
#include <cstdint>
#include <vector>

#include "core/BasePacket.h"

// Sends a squad out (START, with its heroes in slot order) or collects it (END, no heroes).
// The answer is a pd 1091.
class TanSuoPacket : public BasePacket {
public:
    static constexpr int kPktId = 262;
    static constexpr int START = 1;
    static constexpr int END = 2;

    TanSuoPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int32_t id = 0;
    int operate = START;
    std::vector<int32_t> heroIndexs;
};
