#pragma once
#include "core/BasePacket.h"

// Asks for one leaderboard; the answer is pd 1041.
class RankPacket : public BasePacket {
public:
    // Rank kinds (`rankId`).
    static constexpr int GameLevel = 1;
    static constexpr int WuJing = 2;
    static constexpr int MainRoleZhanLi = 3;
    static constexpr int JJCJIFEN = 4;
    static constexpr int BOSS = 5;
    static constexpr int BOSS_HUODONG = 6;
    static constexpr int DATI = 7;
    static constexpr int XUEZHAN = 8;
    static constexpr int ZHENYING = 9;
    static constexpr int SHUANGMIANBOSS_FASHU = 10;
    static constexpr int SHUANGMIANBOSS_WULI = 11;
    static constexpr int WEIMIANZHAN = 12;
    static constexpr int WEIMIANZHAN_SERVER = 13;
    // Who is ranked (`rankType`); kind 13 carries the server id here instead.
    static constexpr int RANKTYPE_ALL = 1;
    static constexpr int RANKTYPE_NOW_LEVEL = 2;

    RankPacket() { pktId = 20; }
    RankPacket(int id, int type) : RankPacket() {
        rankId = id;
        rankType = type;
    }
    nlohmann::ordered_json GetData() override;

    int rankId = 0;
    int rankType = RANKTYPE_ALL;
};
