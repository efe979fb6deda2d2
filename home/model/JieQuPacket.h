#pragma once
#include <string>

#include "core/BasePacket.h"

// The street request (289): finding, buying and moving to plots, and looking up districts.
class JieQuPacket : public BasePacket {
public:
    static constexpr int kPktId = 289;
    static constexpr int FIND_BUY_POS = 1, BUY = 2, FIND_LARGE_POS = 3, MOVE = 4, SEARCH_TARGET = 5;

    JieQuPacket() { pktId = kPktId; }
    explicit JieQuPacket(int op) : JieQuPacket() { operate = op; }
    nlohmann::ordered_json GetData() override;
    void Send();

    int operate = 0;
    int jieIndex = 0;
    int quIndex = 0;
    std::string quName;
    int pos = 0;
    int buyType = 1; // 1 gold, 2 diamonds
};
