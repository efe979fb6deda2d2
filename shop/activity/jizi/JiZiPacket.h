#pragma once
#include "core/BasePacket.h"

// The word-collect event's one request. Requests 1, 2 and 4 are answered with the event's
// state; claims, exchanges, synthesis and recycling also with the generic result message.
class JiZiPacket : public BasePacket {
public:
    static constexpr int kPktId = 298;
    static constexpr int ALL_DATA = 1;
    static constexpr int TASK = 2;
    static constexpr int HECHENG = 3;
    static constexpr int DUIHUAN = 4;
    static constexpr int HUISHOU = 5;

    explicit JiZiPacket(int op = ALL_DATA, int rowId = 0) : operate(op), id(rowId) { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int operate = ALL_DATA;
    int id = 0;
};
