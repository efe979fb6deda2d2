#pragma once
#include "core/BasePacket.h"

// The one quiz request: exchange an attempt, ask for a question, answer, claim a score box.
class DaTiPacket : public BasePacket {
public:
    static constexpr int OPERATE_DUIHUAN = 1, OPERATE_START_ANSWER = 2, OPERATE_END_ANSWER = 3, OPERATE_GET_REWARD = 4;

    DaTiPacket() { pktId = 265; }
    DaTiPacket(int op, int what, int item = 0) : DaTiPacket() {
        operate = op;
        id = what;
        itemId = item;
    }
    nlohmann::ordered_json GetData() override;

    int operate = 0;
    int id = 0;
    int itemId = 0;
};
