#pragma once
#include "core/BasePacket.h"

// One step of the maze run; the answer is a pd 1106 (and a 1107 where the roster's hp moves).
class YuanZhengPacket : public BasePacket {
public:
    static constexpr int kPktId = 277;
    static constexpr int OPERATE_START = -1;
    static constexpr int OPERATE_SELECT_POS = 1;
    static constexpr int OPERATE_BATTLE = 2;
    static constexpr int OPERATE_RESTART_BATTLE = 3;
    static constexpr int OPERATE_JIEMI = 4;
    static constexpr int OPERATE_SLECT_BUFF = 5;
    static constexpr int OPERATE_BATTLE_GETREWARD = 6;
    static constexpr int OPERATE_FUHUO = 7;
    static constexpr int OPERATE_SLECT_HP = 8;
    static constexpr int OPERATE_BOX = 9;
    static constexpr int OPERATE_SAODANG = 10;

    YuanZhengPacket() { pktId = kPktId; }
    explicit YuanZhengPacket(int op, int p = 0) : YuanZhengPacket() {
        operate = op;
        param = p;
    }
    nlohmann::ordered_json GetData() override;

    // The server reads "pos" 2 on every request that does not pick a node.
    int operate = 1;
    int pos = 2;
    int param = 0;
};
