#pragma once
#include <cstdint>
#include <string>

#include "core/BasePacket.h"

// Makes a saved line-up the campaign's (operate 1) or the endless tower's (3), or renames it
// (2). "bzName" is always sent; without a rename it is the empty text.
class BuZhenSetPacket : public BasePacket {
public:
    static constexpr int kPktId = 330;
    static constexpr int ID_Normal = 1;
    static constexpr int SetName = 2;
    static constexpr int ID_WuJin = 3;

    BuZhenSetPacket() { pktId = kPktId; }
    BuZhenSetPacket(int32_t operate, int32_t id, std::string bzName = {})
        : operate(operate), bzName(std::move(bzName)), id(id) {
        pktId = kPktId;
    }
    nlohmann::ordered_json GetData() override;

    int32_t operate = ID_Normal;
    std::string bzName;
    int32_t id = 0;
};
